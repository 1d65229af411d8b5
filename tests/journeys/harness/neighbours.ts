import { Mouse } from "./input.ts";
import { inProject } from "./project.ts";
import { BUILD } from "./sanitizers.ts";
import type { Program, Session } from "./session.ts";
import { until } from "./until.ts";
import { type Point, waitForWindow, type XWindow } from "./windows.ts";

export interface TextField {
  window: XWindow;
  text(): string;
}

/** Other programs on the desktop, played by `neighbour.cpp`. */
export class Neighbours {
  readonly #session: Session;

  constructor(session: Session) {
    this.#session = session;
  }

  /** Opens a focused window with a text field. */
  async openTextField(): Promise<TextField> {
    const program = await this.#start("field");
    const window = await this.#windowOf(program);
    await window.focus();
    return { window, text: () => JSON.parse(program.lines.findLast((line) => line.startsWith('"')) ?? '""') };
  }

  /** Holds a global shortcut, written as GTK does ("<Alt>space"), until the program is killed. */
  grabKeys(accelerator: string): Promise<Program> {
    return this.#start("grab", accelerator);
  }

  /** Drags files out of another window and lets go at a point of the screen. `whileOver` runs just before that. */
  async dropFiles(paths: string[], target: Point, whileOver?: () => Promise<unknown>): Promise<void> {
    const program = await this.#start("drag", ...paths);
    const { x, y } = await (await this.#windowOf(program)).geometry();
    const mouse = new Mouse(this.#session);
    let nudges = 0;
    const nudgeUntil = (line: string, around: Point) =>
      until(`the drag to be ${line}`, async () => {
        await mouse.move({ x: around.x + (nudges++ % 2), y: around.y });
        return program.lines.includes(line);
      });

    await mouse.move({ x: x + 10, y: y + 10 });
    await mouse.down();
    await nudgeUntil("started", { x: x + 50, y: y + 10 });
    await nudgeUntil("welcome", target);
    await whileOver?.();
    await mouse.up();
    await program.exited();
  }

  /** Follows the shape of the pointer by its name in the cursor theme: "left_ptr", "cross"… Gives the latest. */
  async watchCursor(): Promise<() => string | undefined> {
    const program = await this.#start("cursor");
    return () => program.lines.findLast((line) => line.startsWith("cursor "))?.slice("cursor ".length);
  }

  async #start(...args: string[]): Promise<Program> {
    const program = this.#session.start(inProject("build", BUILD, "neighbour"), args);
    await until(`the neighbour "${args.join(" ")}"`, () => program.lines.includes("ready"));
    return program;
  }

  #windowOf(program: Program): Promise<XWindow> {
    return waitForWindow(
      this.#session,
      "the neighbour's window",
      async (window) => (await window.belongsTo(program)) && window.isProper(),
    );
  }
}
