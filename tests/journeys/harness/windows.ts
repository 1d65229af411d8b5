import type { Program, Session } from "./session.ts";
import { until } from "./until.ts";

export interface Point {
  x: number;
  y: number;
}

export interface Geometry extends Point {
  width: number;
  height: number;
}

/** A top-level X11 window. */
export class XWindow {
  readonly id: number;
  readonly #session: Session;

  constructor(session: Session, id: number) {
    this.#session = session;
    this.id = id;
  }

  async title(): Promise<string> {
    return (await this.#session.run("xdotool", "getwindowname", this.id)).trimEnd();
  }

  /** As `xprop` prints it. */
  property(name: string): Promise<string> {
    return this.#session.run("xprop", "-id", this.id, name);
  }

  async belongsTo(program: Program): Promise<boolean> {
    return (await this.property("_NET_WM_PID")).endsWith(` ${program.pid}\n`);
  }

  /** Such as "NORMAL", "DIALOG" or "POPUP_MENU". */
  async type(): Promise<string | undefined> {
    return (await this.property("_NET_WM_WINDOW_TYPE")).match(/= _NET_WM_WINDOW_TYPE_(\w+)/)?.[1];
  }

  /** Dialogs, menus, tooltips and the toolkit's one-pixel helpers are not, though they bear the application's name. */
  async isProper(): Promise<boolean> {
    const [type = "", { width }] = await Promise.all([this.type(), this.geometry()]);
    return width > 1 && !/DIALOG|MENU|TOOLTIP|COMBO|DND/.test(type);
  }

  /** Of the content, without the window manager's frame. */
  async geometry(): Promise<Geometry> {
    const info = await this.#session.run("xwininfo", "-id", this.id);
    const read = (name: string) => Number(info.match(`${name}: +(-?\\d+)`)?.[1]);
    return {
      x: read("Absolute upper-left X"),
      y: read("Absolute upper-left Y"),
      width: read("Width"),
      height: read("Height"),
    };
  }

  async isVisible(): Promise<boolean> {
    return (await this.#session.run("xwininfo", "-id", this.id).catch(() => "")).includes("IsViewable");
  }

  async isFocused(): Promise<boolean> {
    return Number(await this.#session.run("xdotool", "getactivewindow").catch(() => "")) === this.id;
  }

  async focus(): Promise<void> {
    await until("the window to take the focus", async () => {
      await this.#session.run("xdotool", "windowactivate", this.id);
      return this.isFocused();
    });
  }

  /** Puts the corner of the frame there. */
  async move(x: number, y: number): Promise<void> {
    await this.#session.run("xdotool", "windowmove", "--sync", this.id, x, y);
  }

  async resize(width: number, height: number): Promise<void> {
    await this.#session.run("xdotool", "windowsize", this.id, width, height);
  }

  /** As the close button of the frame does. */
  async close(): Promise<void> {
    await this.#session.run("wmctrl", "-i", "-c", this.id);
  }

  async waitForGone(): Promise<void> {
    await until("the window to go", async () => !(await this.isVisible()));
  }
}

/** The windows that are on the screen now, menus included. */
export async function visibleWindows(session: Session): Promise<XWindow[]> {
  const ids = await session.run("xdotool", "search", "--onlyvisible", "--class", ".").catch(() => "");
  return ids
    .split("\n")
    .filter(Boolean)
    .map((id) => new XWindow(session, Number(id)));
}

export function waitForWindow(
  session: Session,
  what: string,
  fits: (window: XWindow) => Promise<boolean>,
): Promise<XWindow> {
  return until(what, async () => {
    for (const window of await visibleWindows(session)) if (await fits(window)) return window;
    return undefined;
  });
}
