import { setTimeout as sleep } from "node:timers/promises";

/** The time that the service's work seems to take. A test speeds it up, or holds it at a named step. */
export class Clock {
  readonly #speed: number;
  readonly #held = new Map<string, PromiseWithResolvers<void>>();
  #stopped = false;

  constructor(speed: number) {
    this.#speed = speed;
  }

  /** Takes `ms` at normal speed, and then for as long as the step is held. Never ends once the service has closed. */
  async step(name: string, ms = 0): Promise<void> {
    await sleep(ms / this.#speed, undefined, { ref: false });
    await this.#held.get(name)?.promise;
    if (this.#stopped) await new Promise(() => {});
  }

  /** Stops all work that reaches the step, until the returned function or `release` is called. */
  hold(name: string): () => void {
    if (!this.#held.has(name)) this.#held.set(name, Promise.withResolvers());
    return () => this.release(name);
  }

  release(name: string): void {
    this.#held.get(name)?.resolve();
    this.#held.delete(name);
  }

  stop(): void {
    this.#stopped = true;
  }
}
