import type { Page } from "../harness/index.ts";

export interface PageState {
  url: string;
  title: string;
  readyState: string;
  vw: number;
  vh: number;
  scrollY: number;
  height: number;
  found?: boolean;
}

export interface Reading extends PageState {
  text: string;
  elements: string;
  count: number;
  readOnly: boolean;
}

interface TabList {
  tabs: { id: string; url: string; title: string; readOnly: boolean }[];
  active: string | null;
}

/** The agent's browser, driven by its native commands from one of the application's pages. */
export class AgentBrowser {
  readonly #page: Page;

  constructor(page: Page) {
    this.#page = page;
  }

  async start(url: string, newTab = false): Promise<void> {
    await this.#page.invoke("agent_browser_open", { url, newTab });
  }

  async open(url: string, newTab = false): Promise<PageState> {
    await this.start(url, newTab);
    return this.wait();
  }

  wait(text?: string, ms = 15000): Promise<PageState> {
    return this.#page.invoke("agent_browser_wait", { ms, text });
  }

  call<Result = PageState>(op: string, args: object = {}): Promise<Result> {
    return this.#page.invoke("agent_browser_call", { op, args });
  }

  read(args: object = {}): Promise<Reading> {
    return this.call("read", args);
  }

  tabs(): Promise<TabList> {
    return this.#page.invoke("agent_browser_tab", { op: "list" });
  }

  async showAt(area: { x: number; y: number; width: number; height: number }): Promise<void> {
    await this.#page.invoke("agent_browser_panel", { ...area, visible: true });
  }

  async hide(): Promise<void> {
    await this.#page.invoke("agent_browser_panel", { x: 0, y: 0, width: 0, height: 0, visible: false });
  }
}
