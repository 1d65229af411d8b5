import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { BusMonitor, NOTIFICATIONS_TITLE, Notifications, Tray } from "./bus.ts";
import { Dialogs } from "./dialogs.ts";
import { Clipboard, Keyboard, Mouse } from "./input.ts";
import { Neighbours } from "./neighbours.ts";
import { Session } from "./session.ts";
import { visibleWindows, waitForWindow, type XWindow } from "./windows.ts";

const OPENER = "../bin/xdg-open";
const OPENED = "../opened.txt";

/** Everything around the application that a user sees or touches. */
export class Desktop {
  readonly session: Session;
  readonly keyboard: Keyboard;
  readonly mouse: Mouse;
  readonly clipboard: Clipboard;
  readonly dialogs: Dialogs;
  readonly notifications: Notifications;
  readonly tray: Tray;
  readonly neighbours: Neighbours;
  readonly #bus: BusMonitor;

  private constructor(session: Session, bus: BusMonitor) {
    this.session = session;
    this.#bus = bus;
    this.keyboard = new Keyboard(session);
    this.mouse = new Mouse(session);
    this.clipboard = new Clipboard(session);
    this.dialogs = new Dialogs(session);
    this.notifications = new Notifications(session, bus);
    this.tray = new Tray(session);
    this.neighbours = new Neighbours(session);
    this.replaceOpener(`printf '%s\\n' "$*" >>'${this.writeFile(OPENED, "")}'`);
    session.env.PATH = `${dirname(this.path(OPENER))}:${session.env.PATH}`;
  }

  static async open(): Promise<Desktop> {
    const session = await Session.open();
    return new Desktop(session, await BusMonitor.start(session));
  }

  /** A path in the home folder, which has Desktop, Documents and Downloads. */
  path(...parts: string[]): string {
    return resolve(this.session.env.HOME ?? "", ...parts);
  }

  /** Writes a file in the home folder, with the folders above it, and gives its whole path. */
  writeFile(name: string, content: string | Uint8Array, mode?: number): string {
    const path = this.path(name);
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, content, { mode });
    return path;
  }

  /** The addresses and files that were given to the system's opener. */
  opened(): string[] {
    return readFileSync(this.path(OPENED), "utf8").split("\n").slice(0, -1);
  }

  badge(): number {
    return this.#bus.badge();
  }

  /** Waits until a window with this title is on the screen. */
  window(title: string): Promise<XWindow> {
    return waitForWindow(
      this.session,
      `the window "${title}"`,
      async (window) => (await window.title()) === title && window.isProper(),
    );
  }

  /** Of the windows on the screen, without dialogs, menus and notifications. */
  async windowTitles(): Promise<string[]> {
    const titles: string[] = [];
    for (const window of await visibleWindows(this.session))
      if (await window.isProper()) titles.push(await window.title());
    return titles.filter((title) => title !== NOTIFICATIONS_TITLE);
  }

  /** Plays a WAV sound into the microphone, to its end. */
  async speak(wav: Uint8Array): Promise<void> {
    await this.session.run("paplay", "--device=voice", this.writeFile("../speech.wav", wav));
  }

  /** Of the whole screen, as a PNG file. */
  async screenshot(path: string): Promise<void> {
    mkdirSync(dirname(path), { recursive: true });
    await this.session.run("maim", "--hidecursor", path);
  }

  /** Puts shell commands in the place of the system's opener. */
  replaceOpener(commands: string): void {
    this.writeFile(OPENER, `#!/bin/sh\n${commands}\n`, 0o755);
  }
}
