import type { StreamEvent } from "@/shared/service";

export const FLUSH_MS = 50;

/** Collects the events of one stream, so that the messages change once for many of them. */
export class EventBatch {
  readonly #apply: (events: StreamEvent[]) => void;
  #events: StreamEvent[] = [];
  #timer: ReturnType<typeof setTimeout> | undefined;

  constructor(apply: (events: StreamEvent[]) => void) {
    this.#apply = apply;
  }

  /** `delayMs` is asked only about an event that opens a batch. */
  add(event: StreamEvent, delayMs = () => FLUSH_MS): void {
    this.#events.push(event);
    this.#timer ??= setTimeout(() => this.flush(), delayMs());
  }

  flush(): void {
    const events = this.#events;
    clearTimeout(this.#timer);
    this.#timer = undefined;
    this.#events = [];
    if (events.length > 0) this.#apply(events);
  }
}
