import type { WebDriver } from "selenium-webdriver";
import type { Desktop } from "./desktop.ts";
import { Scope } from "./locator.ts";
import { until } from "./until.ts";
import type { Point, XWindow } from "./windows.ts";

export interface View {
  readonly desktop: Desktop;
  drive<T>(work: (client: WebDriver) => Promise<T>): Promise<T>;
  window(): Promise<XWindow>;
}

/** The part of the bridge that journeys use; `web/shared/native/bridge.ts` has the whole. */
interface BridgedWindow {
  __qorn: {
    invoke(command: string, args: object): Promise<unknown>;
    listen(event: string, listener: (payload: unknown) => void): Promise<unknown>;
  };
  heardByJourney?: unknown[][];
}

async function originOf(view: View): Promise<Point> {
  const { x, y, height } = await (await view.window()).geometry();
  // The menu bar, if there is one, lies above the page.
  return { x, y: y + height - (await view.drive((client) => client.executeScript<number>("return innerHeight"))) };
}

/** The page of one of the application's windows. */
export class Page extends Scope {
  readonly #view: View;

  constructor(view: View) {
    super({ ...view, origin: () => originOf(view) });
    this.#view = view;
  }

  get desktop(): Desktop {
    return this.#view.desktop;
  }

  /** Waits until the page's window is on the screen. */
  window(): Promise<XWindow> {
    return this.#view.window();
  }

  /** Runs the function in the page and awaits its result. It may use nothing but its arguments, and no `import()`. */
  async evaluate<Result, Args extends unknown[]>(
    run: (...args: Args) => Result,
    ...args: Args
  ): Promise<Awaited<Result>> {
    // The driver would lose the text of a rejection.
    const script = `return (async () => (${run})(...arguments))().then(
      (value) => ({ value }), (error) => ({ failure: String(error?.message ?? error) }))`;
    const { value, failure } = await this.#view.drive((client) =>
      client.executeScript<{ value: Awaited<Result>; failure?: string }>(script, ...args),
    );
    if (failure !== undefined) throw new Error(failure);
    return value;
  }

  /** Calls a native command as the page would. Rejects with the command's error text. */
  invoke<Reply = unknown>(command: string, args: object = {}): Promise<Reply> {
    return this.evaluate(
      (name, values) => (window as unknown as BridgedWindow).__qorn.invoke(name, values) as Promise<Reply>,
      command,
      args,
    );
  }

  /** Starts listening to a native event. The result gives the payloads heard since. */
  async listen(event: string): Promise<() => Promise<unknown[]>> {
    const slot = await this.evaluate(async (name) => {
      const page = window as unknown as BridgedWindow;
      const heard: unknown[] = [];
      await page.__qorn.listen(name, (payload) => heard.push(payload));
      page.heardByJourney ??= [];
      return page.heardByJourney.push(heard) - 1;
    }, event);
    return () => this.evaluate((index) => (window as unknown as BridgedWindow).heardByJourney?.[index] ?? [], slot);
  }

  /** Focuses the window and presses real keys: "ctrl+k", "Escape". */
  async press(...keys: string[]): Promise<void> {
    await (await this.window()).focus();
    await this.desktop.keyboard.press(...keys);
  }

  text(): Promise<string> {
    return this.evaluate(() => document.body.innerText);
  }

  async reload(): Promise<void> {
    const loadedAt = () => this.evaluate(() => document.readyState === "complete" && performance.timeOrigin);
    const before = await loadedAt();
    await this.evaluate(() => void setTimeout(() => location.reload()));
    await until("the page to load again", async () => ![before, false].includes(await loadedAt()));
  }

  /** The page inside an `<iframe>`, sandboxed or not. */
  frame(selector = "iframe"): Page {
    return new Page({
      ...this.#view,
      drive: (work) =>
        this.#view.drive(async (client) => {
          await client.switchTo().frame(await client.findElement({ css: selector }));
          return work(client).finally(() => client.switchTo().defaultContent());
        }),
    });
  }
}
