import config from "#config/app.json" with { type: "json" };
import { Mouse } from "./input.ts";
import type { Program, Session } from "./session.ts";
import { until } from "./until.ts";
import { waitForWindow } from "./windows.ts";

interface Variant<T> {
  data: T;
}

/** Hears notifications and launcher updates, from before the application starts. */
export class BusMonitor {
  readonly #monitor: Program;

  private constructor(monitor: Program) {
    this.#monitor = monitor;
  }

  static async start(session: Session): Promise<BusMonitor> {
    const interfaces = ["org.freedesktop.Notifications", "com.canonical.Unity.LauncherEntry"];
    const matches = interfaces.map((name) => `--match=interface='${name}'`);
    const monitor = session.start("busctl", ["--user", "--json=short", ...matches, "monitor"]);
    await until("the bus monitor", () => monitor.stderr.includes("Monitoring"));
    return new BusMonitor(monitor);
  }

  argumentsOf<Arguments>(member: string): Arguments[] {
    const messages: { member?: string; payload: Variant<Arguments> }[] = this.#monitor.lines.map((line) =>
      JSON.parse(line),
    );
    return messages.filter((message) => message.member === member).map((message) => message.payload.data);
  }

  /** The count on the application's launcher icon. */
  badge(): number {
    type Update = [string, { count?: Variant<number>; "count-visible"?: Variant<boolean> }];
    const properties = this.argumentsOf<Update>("Update").at(-1)?.[1];
    return properties?.["count-visible"]?.data ? (properties.count?.data ?? 0) : 0;
  }
}

/** Of the window that shows them. */
export const NOTIFICATIONS_TITLE = "Dunst";

export interface Notice {
  title: string;
  body: string;
}

export class Notifications {
  readonly #session: Session;
  readonly #bus: BusMonitor;
  #dismissed = 0;

  constructor(session: Session, bus: BusMonitor) {
    this.#session = session;
    this.#bus = bus;
  }

  /** Every one since the desktop started. */
  all(): Notice[] {
    type Notify = [application: string, replaces: number, icon: string, title: string, body: string];
    return this.#bus.argumentsOf<Notify>("Notify").map(([, , , title, body]) => ({ title, body }));
  }

  waitFor(title: string): Promise<Notice> {
    return until(`the notification "${title}"`, () => this.all().findLast((notice) => notice.title === title));
  }

  /** Waits for it, dismisses the ones that came before, and clicks it. */
  async click(title: string): Promise<void> {
    const position = await until(`the notification "${title}" to show`, async () => {
      const found = this.all()
        .slice(this.#dismissed)
        .findIndex((notice) => notice.title === title);
      return found >= 0 && Number(await this.#session.run("dunstctl", "count", "displayed")) > found && found;
    });
    for (let closed = 0; closed < position; closed++) await this.#session.run("dunstctl", "close");
    const stack = await waitForWindow(
      this.#session,
      "the notifications",
      async (window) => (await window.title()) === NOTIFICATIONS_TITLE,
    );
    const gone = () => this.#session.run("dunstctl", "count", "history");
    const goneBefore = await gone();
    const { x, y } = await stack.geometry();
    await new Mouse(this.#session).click({ x: x + 20, y: y + 10 });
    await until("the notification to take the click", async () => (await gone()) !== goneBefore);
    this.#dismissed += position + 1;
  }
}

type Layout = [id: number, properties: { label?: Variant<string> }, children: Variant<Layout>[]];

/** The menu of the application's tray icon, read and clicked as a panel would. */
export class Tray {
  readonly #session: Session;

  constructor(session: Session) {
    this.#session = session;
  }

  async labels(): Promise<string[]> {
    return (await until("the tray's menu", () => this.#items())).map((item) => item.label);
  }

  /** The first item whose label begins with the text. */
  async click(label: string): Promise<void> {
    const { id } = await until(`"${label}" in the tray's menu`, async () =>
      (await this.#items()).find((item) => item.label.startsWith(label)),
    );
    // No reply is awaited: the item may end the application.
    await this.#call("--expect-reply=no", "Event", "isvu", id, "clicked", "i", 0, 0);
  }

  async #items(): Promise<{ id: number; label: string }[]> {
    const reply: Variant<[number, Layout]> = JSON.parse(
      await this.#call("--json=short", "GetLayout", "iias", 0, -1, 0),
    );
    const flatten = ([id, { label }, children]: Layout): { id: number; label: string }[] => [
      ...(label && id !== 0 ? [{ id, label: label.data }] : []),
      ...children.flatMap((child) => flatten(child.data)),
    ];
    return flatten(reply.data[1]);
  }

  async #call(option: string, ...call: (string | number)[]): Promise<string> {
    const busctl = (...args: (string | number)[]) => this.#session.run("busctl", "--user", ...args);
    const path = (await busctl("--list", "tree", config.identifier)).split("\n").find((line) => line.endsWith("/Menu"));
    if (!path) throw new Error("The application has no tray menu");
    return busctl(option, "--", "call", config.identifier, path, "com.canonical.dbusmenu", ...call);
  }
}
