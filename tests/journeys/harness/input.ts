import { inProject } from "./project.ts";
import { BUILD } from "./sanitizers.ts";
import type { Session } from "./session.ts";
import { until } from "./until.ts";
import type { Point } from "./windows.ts";

/** Sends a press and its release in one flush, so that a busy machine cannot draw them apart: see `xtest.cpp`. */
const XTEST = inProject("build", BUILD, "xtest");

/** Real X11 keys, under xdotool's names: "ctrl+shift+k", "alt+space", "Return". They go to the focused window. */
export class Keyboard {
  readonly #session: Session;

  constructor(session: Session) {
    this.#session = session;
  }

  /** Each chord goes down and up in one go: held down for 660 ms, a key repeats. */
  async press(...keys: string[]): Promise<void> {
    await this.#session.run(XTEST, "key", ...keys);
  }

  async down(keys: string): Promise<void> {
    await this.#session.run("xdotool", "keydown", keys);
  }

  async up(keys: string): Promise<void> {
    await this.#session.run("xdotool", "keyup", keys);
  }

  /** Latin text only: other letters would need keys remapped, and a busy program reads them wrong. */
  async type(text: string): Promise<void> {
    await this.#session.run(XTEST, "type", text);
  }
}

/** The real X11 pointer, in the screen's coordinates. */
export class Mouse {
  readonly #session: Session;

  constructor(session: Session) {
    this.#session = session;
  }

  async move({ x, y }: Point): Promise<void> {
    await this.#session.run("xdotool", "mousemove", Math.round(x), Math.round(y));
  }

  /**
   * Moves there and clicks. Held for over half a second, a click on a menu bar is a drag to GTK. Returns once the window
   * manager, which sees the press first, has let the click through to the window.
   */
  async click({ x, y }: Point, button: "left" | "right" = "left"): Promise<void> {
    await this.#session.run(XTEST, "click", Math.round(x), Math.round(y), button === "left" ? 1 : 3, 1);
  }

  async doubleClick({ x, y }: Point): Promise<void> {
    await this.#session.run(XTEST, "click", Math.round(x), Math.round(y), 1, 2);
  }

  async down(): Promise<void> {
    await this.#session.run("xdotool", "mousedown", 1);
  }

  async up(): Promise<void> {
    await this.#session.run("xdotool", "mouseup", 1);
  }

  async drag(from: Point, to: Point): Promise<void> {
    await this.move(from);
    await this.down();
    // The capture tool samples the pointer and tells no one when it has: where the pointer is at its first sample
    // with the button down is where the selection begins. Staying put for one more move lets that be the start.
    for (const share of [0, 0.1, 0.25, 0.5, 0.75, 1])
      await this.move({ x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });
    await this.up();
  }
}

export class Clipboard {
  readonly #session: Session;

  constructor(session: Session) {
    this.#session = session;
  }

  /** Empty when it holds no text. */
  read(): Promise<string> {
    return this.#session.run("xclip", "-selection", "clipboard", "-out").catch(() => "");
  }

  async write(text: string): Promise<void> {
    this.#session.start("xclip", ["-selection", "clipboard"]).endInput(text);
    await until("the clipboard to take the text", async () => (await this.read()) === text);
  }

  async writePicture(png: Uint8Array): Promise<void> {
    this.#session.start("xclip", ["-selection", "clipboard", "-target", "image/png"]).endInput(png);
    await until("the clipboard to take the picture", async () => (await this.formats()).includes("image/png"));
  }

  async formats(): Promise<string[]> {
    return (await this.#session.run("xclip", "-selection", "clipboard", "-out", "-target", "TARGETS"))
      .trim()
      .split("\n");
  }
}
