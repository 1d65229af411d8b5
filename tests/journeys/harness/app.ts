import { existsSync } from "node:fs";
import { join } from "node:path";
import config from "#config/app.json" with { type: "json" };
import type { Desktop } from "./desktop.ts";
import { Driver } from "./driver.ts";
import { Page } from "./page.ts";
import { inProject } from "./project.ts";
import { BUILD, sanitizerEnvironment } from "./sanitizers.ts";
import type { Environment, Program } from "./session.ts";
import type { SignedIn, Standin } from "./standin.ts";
import { until } from "./until.ts";
import { waitForWindow, type XWindow } from "./windows.ts";

type Label = "main" | "quick" | "dictate" | `chat-${string}`;

const TITLES: Record<string, string> = {
  main: config.name,
  quick: `${config.name} - быстрый вопрос`,
  dictate: `${config.name} - диктовка`,
};

function labelOf(address: string): Label | undefined {
  if (!address.startsWith("app:")) return undefined;
  const { pathname, searchParams } = new URL(address);
  if (pathname === "/quick.html") return searchParams.get("mode") === "dictate" ? "dictate" : "quick";
  return searchParams.has("chat") ? `chat-${searchParams.get("chat")}` : "main";
}

/** The real executable, with a profile of its own. */
export class App {
  /** Change these before `launch` to run another copy, or to give it more settings. */
  executable = inProject("build", BUILD, config.package);
  readonly env: Environment;

  readonly #desktop: Desktop;
  readonly #standin: Standin;
  readonly #driver: Driver;
  readonly #runs: Program[] = [];
  /** The copies that `launchAgain` started. */
  readonly #copies: Program[] = [];
  readonly #handles = new Map<Label, string>();
  readonly #foreseen: RegExp[] = [];

  constructor(desktop: Desktop, standin: Standin) {
    this.#desktop = desktop;
    this.#standin = standin;
    this.#driver = new Driver(desktop.session);
    this.env = { ...standin.environment, ...this.#driver.environment, ...sanitizerEnvironment };
  }

  /** The latest launch: its `stderr`, `pid`, `exited()` and `kill()`. */
  get process(): Program {
    const run = this.#runs.at(-1);
    if (!run) throw new Error("The application has not been launched");
    return run;
  }

  /** Whether it has been launched and has not exited yet. */
  get isRunning(): boolean {
    return this.#runs.at(-1)?.status === undefined && this.#runs.length > 0;
  }

  /** What all launches have printed, the copies' last. */
  get log(): string {
    return [...this.#runs, ...this.#copies]
      .map((run) => `${run.stdout}${run.stderr}[${run.status ?? "running"}]\n`)
      .join("");
  }

  /** The lines of the log that a journey provokes on purpose, such as a refusal that it tests. */
  get foreseenWarnings(): readonly RegExp[] {
    return this.#foreseen;
  }

  /** Lets the log hold lines that match, which would otherwise fail the journey as warnings. */
  foreseeWarnings(...lines: RegExp[]): void {
    this.#foreseen.push(...lines);
  }

  /** A path in the application's data folder. */
  dataPath(...parts: string[]): string {
    return join(this.#desktop.path(".local/share", config.identifier), ...parts);
  }

  /** Makes an account and stores its token, so that the next launch is signed in. */
  signIn(...account: Parameters<Standin["signIn"]>): SignedIn {
    const signedIn = this.#standin.signIn(...account);
    this.#desktop.writeFile(this.dataPath("session"), signedIn.token, 0o600);
    return signedIn;
  }

  /** Gives the main page once it has loaded. */
  async launch(...args: string[]): Promise<Page> {
    if (!existsSync(this.executable)) throw new Error(`There is no ${this.executable}: run scripts/build`);
    this.#runs.push(this.#desktop.session.start(this.executable, args, this.env));
    return this.attach();
  }

  /** Takes hold of an application that has restarted itself. */
  async attach(): Promise<Page> {
    this.#handles.clear();
    await this.#driver.attach();
    return this.page("main");
  }

  /** Starts a second copy, which hands its arguments to the first, and gives its exit status. */
  launchAgain(...args: string[]): Promise<number | string> {
    const env = { ...this.#standin.environment, ...sanitizerEnvironment };
    const copy = this.#desktop.session.start(this.executable, args, env);
    this.#copies.push(copy);
    return copy.exited();
  }

  /** Through the tray's menu. Gives the exit status. */
  async quit(): Promise<number | string> {
    await this.#desktop.tray.click("Выход");
    return this.process.exited();
  }

  /** Pages that were got before go on working afterwards. */
  async restart(...args: string[]): Promise<Page> {
    const status = await this.quit();
    if (status !== 0) throw new Error(`The application quit with ${status}`);
    return this.launch(...args);
  }

  /** Waits until the window exists, shown or hidden, and its page has loaded. */
  async page(label: Label): Promise<Page> {
    this.#handles.delete(label);
    await until(`the page "${label}"`, () => this.#handleOf(label));
    return new Page({
      desktop: this.#desktop,
      drive: async (work) => this.#driver.inWindow(await this.#handleOf(label), work),
      window: () => this.#windowOf(label),
    });
  }

  /** Of the windows whose pages have loaded, shown or hidden. */
  async labels(): Promise<Label[]> {
    const labels: Label[] = [];
    for (const handle of await this.#driver.windows()) {
      const label = await this.#driver.inWindow(handle, async (client) => {
        // The address first: a view that has not begun to load may have no frame for a script to run in.
        const found = labelOf(await client.getCurrentUrl());
        const isLoaded = 'return document.readyState === "complete" && location.protocol === "app:"';
        return found && (await client.executeScript<boolean>(isLoaded)) ? found : undefined;
      });
      if (!label) continue;
      this.#handles.set(label, handle);
      labels.push(label);
    }
    return labels;
  }

  async #handleOf(label: Label): Promise<string> {
    if (!this.#handles.has(label)) await this.labels();
    const handle = this.#handles.get(label);
    if (!handle) throw new Error(`There is no window "${label}"`);
    return handle;
  }

  /** A chat window is named after its chat, so it is taken to be the application's window with none of the fixed titles. */
  #windowOf(label: Label): Promise<XWindow> {
    const title = TITLES[label];
    if (title) return this.#desktop.window(title);
    return waitForWindow(this.#desktop.session, `the window "${label}"`, async (window) => {
      const isOurs = await window.belongsTo(this.process);
      return isOurs && (await window.isProper()) && !Object.values(TITLES).includes(await window.title());
    });
  }
}
