import type { WebDriver, WebElement } from "selenium-webdriver";
import type { Desktop } from "./desktop.ts";
import { findElements, type Step } from "./query.ts";
import { until } from "./until.ts";
import type { Geometry, Point } from "./windows.ts";

/** A string must be the whole text, white space aside; for a part, give a regular expression. */
type Text = string | RegExp;

/** The window that a search runs in. */
export interface Surface {
  readonly desktop: Desktop;
  drive<T>(work: (client: WebDriver) => Promise<T>): Promise<T>;
  /** Where the page's top left corner is on the screen. */
  origin(): Promise<Point>;
}

function textStep(by: "text" | "label" | "button", text: Text): Step {
  if (typeof text !== "string") return { by, pattern: text.source, flags: text.flags };
  return {
    by,
    pattern: `^${text
      .replace(/\s+/g, " ")
      .trim()
      .replace(/[\\^$.*+?()[\]{}|]/g, "\\$&")}$`,
    flags: "",
  };
}

/** What elements can be found in: a page or another element. */
export class Scope {
  protected readonly surface: Surface;
  protected readonly steps: Step[];

  constructor(surface: Surface, steps: Step[] = []) {
    this.surface = surface;
    this.steps = steps;
  }

  /** The innermost elements with this text. */
  byText(text: Text): Locator {
    return this.narrowed(textStep("text", text));
  }

  /** By `<label>`, `aria-label`, `title`, `placeholder` or `alt`. */
  byLabel(label: Text): Locator {
    return this.narrowed(textStep("label", label));
  }

  /** Buttons, links, tabs and options, by their text or label. */
  byButton(name: Text): Locator {
    return this.narrowed(textStep("button", name));
  }

  bySelector(selector: string, containing?: string): Locator {
    return this.narrowed({ by: "selector", selector, containing });
  }

  protected narrowed(step: Step): Locator {
    return new Locator(this.surface, [...this.steps, step]);
  }
}

/** A search that is run anew each time. Actions wait for the first match, and for it to be able to take them. */
export class Locator extends Scope {
  /** From 0; negative positions count from the end. */
  nth(index: number): Locator {
    return this.narrowed({ by: "position", index });
  }

  /** The matches at this moment; it does not wait. */
  async count(): Promise<number> {
    return (await this.texts()).length;
  }

  /** Of the matches at this moment; it does not wait. */
  texts(): Promise<string[]> {
    const script = `return (${findElements})(arguments[0]).map((element) => element.innerText ?? element.textContent)`;
    return this.surface.drive((client) => client.executeScript(script, this.steps));
  }

  async waitFor(timeoutMs?: number): Promise<void> {
    await until(this.#name, async () => (await this.count()) > 0, timeoutMs);
  }

  async waitForGone(timeoutMs?: number): Promise<void> {
    await until(`${this.#name} to go`, async () => (await this.count()) === 0, timeoutMs);
  }

  /** Runs the function in the page. It may use nothing but its arguments. */
  evaluate<Result, Args extends unknown[], Target = HTMLElement>(
    run: (element: Target, ...args: Args) => Result,
    ...args: Args
  ): Promise<Awaited<Result>> {
    return this.#withElement((element, client) =>
      client.executeScript(`return (${run})(...arguments)`, element, ...args),
    );
  }

  text(): Promise<string> {
    return this.evaluate((element) => element.innerText);
  }

  value(): Promise<string> {
    return this.evaluate((field: HTMLInputElement) => field.value);
  }

  attribute(name: string): Promise<string | null> {
    return this.evaluate((element, wanted) => element.getAttribute(wanted), name);
  }

  isEnabled(): Promise<boolean> {
    return this.evaluate((element) => !element.closest(":disabled"));
  }

  click(): Promise<void> {
    return this.#whenReady((element) => element.click());
  }

  doubleClick(): Promise<void> {
    return this.#whenReady((element, client) => client.actions().doubleClick(element).perform());
  }

  hover(): Promise<void> {
    return this.#whenReady((element, client) => client.actions().move({ origin: element, duration: 0 }).perform());
  }

  /** With the real pointer, as a native menu needs. */
  async rightClick(): Promise<void> {
    await this.surface.desktop.mouse.click(await this.centre(), "right");
  }

  /** Adds to what the field holds. Takes WebDriver's keys too: `type("Привет", Key.ENTER)`. */
  type(...keys: string[]): Promise<void> {
    return this.#whenReady((element) => element.sendKeys(...keys));
  }

  /** Replaces what the field holds, as a paste would. */
  fill(text: string): Promise<void> {
    return this.#whenReady((element, client) => client.executeScript(replaceText, element, text));
  }

  /** Picks the option of a `<select>` by its text. */
  select(option: string): Promise<void> {
    return this.#whenReady((element, client) => client.executeScript(selectOption, element, option));
  }

  /** Drops files on it from another program's window. */
  async dropFiles(...paths: string[]): Promise<void> {
    await this.surface.desktop.neighbours.dropFiles(paths, await this.centre());
  }

  /** On the screen, for `desktop.mouse`. */
  async box(): Promise<Geometry> {
    const box: Geometry = await this.#whenReady((element, client) =>
      client.executeScript("return arguments[0].getBoundingClientRect().toJSON()", element),
    );
    const { x, y } = await this.surface.origin();
    return { x: x + box.x, y: y + box.y, width: box.width, height: box.height };
  }

  async centre(): Promise<Point> {
    const { x, y, width, height } = await this.box();
    return { x: x + width / 2, y: y + height / 2 };
  }

  get #name(): string {
    return this.steps
      .map((step) =>
        `${step.by} ${Object.values(step)
          .slice(1)
          .filter((value) => value !== undefined)
          .join(" ")}`.trim(),
      )
      .join(" > ");
  }

  async #withElement<T>(work: (element: WebElement, client: WebDriver) => Promise<T>): Promise<T> {
    const { result } = await until(this.#name, () =>
      this.surface.drive(async (client) => {
        const element: WebElement | null = await client.executeScript(
          `return (${findElements})(arguments[0])[0]`,
          this.steps,
        );
        return element && { result: await work(element, client) };
      }),
    );
    return result;
  }

  #whenReady<T>(work: (element: WebElement, client: WebDriver) => Promise<T>): Promise<T> {
    return this.#withElement(async (element, client) => {
      await client.executeScript(assertReady, element);
      return work(element, client);
    });
  }
}

// The functions below run in the page.

async function assertReady(element: Element): Promise<void> {
  if (element.closest(":disabled")) throw new Error("it is disabled");
  element.scrollIntoView({ block: "nearest", inline: "nearest", behavior: "instant" });
  const place = () => JSON.stringify(element.getBoundingClientRect());
  const before = place();
  // A hidden window draws no frames.
  if (!document.hidden) await new Promise((resolve) => setTimeout(resolve, 20));
  if (place() !== before) throw new Error("it is still moving");
}

function replaceText(field: HTMLElement, text: string): void {
  field.focus();
  if (field.isContentEditable) {
    document.execCommand("selectAll");
    document.execCommand("insertText", false, text);
    return;
  }
  // React watches the element's own `value`; the prototype's setter lets it notice the change.
  Reflect.set(Object.getPrototypeOf(field), "value", text, field);
  field.dispatchEvent(new InputEvent("input", { bubbles: true }));
}

function selectOption(list: HTMLSelectElement, text: string): void {
  const option = [...list.options].find((candidate) => candidate.text === text);
  if (!option) throw new Error(`it has no option "${text}"`);
  option.selected = true;
  for (const type of ["input", "change"]) list.dispatchEvent(new Event(type, { bubbles: true }));
}
