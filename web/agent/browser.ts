// The native browser as the user handles it. What the model does with it is in tools/page.ts.
import { bestEffort } from "@/shared/desktop";
import { createStore } from "@/shared/hooks";
import { invoke } from "@/shared/native";

export interface Tab {
  id: string;
  url: string;
  title: string;
  readOnly: boolean;
}

export interface TabList {
  tabs: Tab[];
  active: string | null;
  /** The tabs are in a window of their own, not over the panel. */
  windowed: boolean;
}

export type BrowserEvent = ({ kind: "tabs" } & TabList) | { kind: "open" | "load" | "closed" };

export interface Area {
  x: number;
  y: number;
  width: number;
  height: number;
}

/** Like the tabs, it belongs to the window, and stays as it is when another chat is opened. */
export const panelOpen = createStore(false);

export const tabList = createStore<TabList>({ tabs: [], active: null, windowed: false });

async function changeTabs(command: string, args: object): Promise<void> {
  tabList.set(await invoke<TabList>(command, args));
}

export const listTabs = () => bestEffort(() => changeTabs("agent_browser_tab", { op: "list", id: null }));

export const selectTab = (id: string) => changeTabs("agent_browser_tab", { op: "select", id });

export const closeTab = (id: string) => changeTabs("agent_browser_tab", { op: "close", id });

export const goTo = (url: string, newTab: boolean) => changeTabs("agent_browser_go", { url, newTab });

export const navigate = (op: "back" | "forward" | "reload") => bestEffort(() => invoke("agent_browser_nav", { op }));

/** Lays the active tab over the area, or hides it. */
export const placeTab = (area: Area | null) =>
  bestEffort(() => invoke("agent_browser_panel", { x: 0, y: 0, width: 0, height: 0, ...area, visible: area !== null }));

export const showBrowser = () => bestEffort(() => invoke("agent_browser_show"));

export const closeBrowser = () => bestEffort(() => invoke("agent_browser_close"));

/** While it is on, the native side refuses the agent's actions, whatever this page does. */
export const setHumanControl = (on: boolean) => bestEffort(() => invoke("agent_browser_human", { on }));

export const setViewOnlyDomains = (domains: string[]) => bestEffort(() => invoke("agent_browser_config", { domains }));
