// The native commands behind the tools.
import { invoke } from "@/shared/native";

export interface PageState {
  url: string;
  title: string;
  readyState: string;
  vh: number;
  scrollY: number;
  height: number;
  /** Why the page did not come; the tab shows that in its place. */
  error?: string;
}

export interface PageElement {
  tag: string;
  text: string;
  href: string;
  /** A click on it sends a form. */
  submit: boolean;
  /** It is for a password, a code or card details. */
  secret: boolean;
}

/** An element's number from the last reading, or a point in CSS pixels. */
export type Target = { target: string } | { x: number; y: number };

interface Replies {
  read: PageState & { text: string; elements: string; count: number; readOnly: boolean };
  inspect: PageElement;
  scroll: PageState;
  click: unknown;
  type: unknown;
  back: unknown;
}

export const agentPageCall = <Op extends keyof Replies>(op: Op, args: object = {}) =>
  invoke<Replies[Op]>("agent_browser_call", { op, args });

export const openPage = (url: string, newTab: boolean) =>
  invoke<{ url: string; readOnly: boolean }>("agent_browser_open", { url, newTab });

export const waitForPage = (ms: number, text: string | null) =>
  invoke<PageState & { found?: boolean }>("agent_browser_wait", { ms, text });

/** After an action that has been done, a page that does not settle is no failure of that action. */
export const agentWaitQuiet = (ms: number) => waitForPage(ms, null).catch(() => null);

export const takeSnapshot = (maxPx: number) =>
  invoke<{ image: string; width: number; height: number; vw: number }>("agent_browser_screenshot", { maxPx });
