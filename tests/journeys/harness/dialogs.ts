import { Clipboard, Keyboard, Mouse } from "./input.ts";
import type { Session } from "./session.ts";
import { until } from "./until.ts";
import { waitForWindow, type XWindow } from "./windows.ts";

/** GTK's own dialogs and menus, worked with real keys. Each call waits for one to open, and then for it to close. */
export class Dialogs {
  readonly #session: Session;
  readonly #keyboard: Keyboard;

  constructor(session: Session) {
    this.#session = session;
    this.#keyboard = new Keyboard(session);
  }

  /** The dialog on top, focused. */
  async current(): Promise<XWindow> {
    return waitForWindow(
      this.#session,
      "a dialog",
      async (window) => (await window.type()) === "DIALOG" && window.isFocused(),
    );
  }

  /** Answers an open, save or folder dialog. The path goes through the clipboard, whose text is put back. */
  async choose(path: string): Promise<void> {
    const dialog = await this.current();
    const clipboard = new Clipboard(this.#session);
    const copied = await clipboard.read();
    // Typing would race with the field's completion. Copying back shows that the paste has arrived.
    const owner = this.#session.start("xclip", ["-selection", "clipboard", "-quiet"]);
    owner.endInput(path);
    await until("the clipboard to take the path", async () => (await clipboard.read()) === path);
    await this.#keyboard.press("ctrl+l", "ctrl+a", "BackSpace", "ctrl+v");
    await until("the dialog to take the path", async () => {
      await this.#keyboard.press("ctrl+a", "ctrl+c");
      return owner.status !== undefined;
    });
    // The dialog ignores Enter until it has looked at the path's folder.
    await until("the dialog to accept the path", async () => {
      if (!(await dialog.isFocused())) return true;
      await this.#keyboard.press("Return");
      return until("the dialog to close", async () => !(await dialog.isFocused()), 2000);
    });
    if (copied) await clipboard.write(copied);
  }

  /** Presses the last button of a message dialog, which is the one that agrees. */
  async accept(): Promise<void> {
    const dialog = await this.current();
    const { x, y, width, height } = await dialog.geometry();
    await new Mouse(this.#session).click({ x: x + width - 40, y: y + height - 20 });
    await dialog.waitForGone();
  }

  async cancel(): Promise<void> {
    const dialog = await this.current();
    await this.#keyboard.press("Escape");
    await dialog.waitForGone();
  }

  /** The open context menu. */
  menu(): Promise<XWindow> {
    return waitForWindow(this.#session, "a menu", async (window) => (await window.type()) === "POPUP_MENU");
  }

  /** Picks from the open context menu. Enabled items are counted from 1; negative positions count from the end. */
  async pickFromMenu(position: number): Promise<void> {
    const menu = await this.menu();
    const [first, step] = position > 0 ? ["Home", "Down"] : ["End", "Up"];
    await this.#keyboard.press(first, ...Array(Math.abs(position) - 1).fill(step), "Return");
    await menu.waitForGone();
  }
}
