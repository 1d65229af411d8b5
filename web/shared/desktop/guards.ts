import { isApp, isMac, isWindows } from "@/shared/env";
import { toast } from "@/shared/events";
import { openExternal } from "./opener";

declare global {
  interface Window {
    __qornGuards?: boolean;
  }
}

const WEB_SCHEMES = ["http:", "https:"];
const SYSTEM_SCHEMES = [...WEB_SCHEMES, "mailto:", "tel:"];

const MIDDLE_BUTTON = 1;
const HISTORY_BUTTONS = [3, 4];

const WINDOWS_KEYS = ["BrowserBack", "BrowserForward", "BrowserRefresh", "F3", "F7", "F12"];
const WINDOWS_ALT_KEYS = ["ArrowLeft", "ArrowRight"];
const WINDOWS_CONTROL_KEYS = ["KeyF", "KeyP", "KeyG", "KeyU", "KeyJ", "KeyH"];
const WINDOWS_CONTROL_SHIFT_KEYS = ["KeyI", "KeyJ", "KeyC", "KeyO", "Delete"];

const WITH_CONTEXT_MENU =
  'input, textarea, [contenteditable]:not([contenteditable="false"]), pre, code, .md, .bubble, .tr-text, .cm-editor, .err, .vm-subs';

/** Keeps the window from behaving like a browser tab: it never leaves its page, reloads or offers "Back". */
export function installGuards(): void {
  if (window.__qornGuards) return;
  window.__qornGuards = true;

  document.addEventListener("click", guardClick);
  document.addEventListener("auxclick", guardMiddleClick, true);
  if (!isApp) return;
  window.addEventListener("keydown", preventIf(isBrowserKey), true);
  window.addEventListener("mouseup", preventIf(isHistoryButton), true);
  document.addEventListener("contextmenu", preventIf(isOutsideText));
}

function preventIf<E extends Event>(test: (event: E) => boolean) {
  return (event: E) => {
    if (test(event)) event.preventDefault();
  };
}

const closest = ({ target }: Event, selector: string) => (target instanceof Element ? target.closest(selector) : null);

// Only links: a picture or a symbol of a drawing has an `href` too, and a click on it goes nowhere.
const hrefOf = (event: Event) => closest(event, "a[href], area[href]")?.getAttribute("href") ?? null;

const parse = (href: string) => (URL.canParse(href, location.href) ? new URL(href, location.href) : null);

// Origins cannot be compared: that of the application's own scheme may read "null", as that of a file does.
const isOwn = (url: URL) => url.protocol === location.protocol && url.host === location.host;

function guardClick(event: MouseEvent): void {
  const href = hrefOf(event);
  if (href === null || event.button !== 0 || event.defaultPrevented) return;
  if (href.startsWith("#") || href.startsWith("javascript:")) return;
  const url = parse(href);
  if (url && isOwn(url)) return;
  event.preventDefault();
  openLink(href);
}

/** Hands a link to the system, if it is of a kind that the system should get. */
export function openLink(href: string): void {
  const url = parse(href);
  if (url && SYSTEM_SCHEMES.includes(url.protocol)) openExternal(url.href).catch(toast);
}

function guardMiddleClick(event: MouseEvent): void {
  const href = hrefOf(event);
  if (href === null || event.button !== MIDDLE_BUTTON) return;
  event.preventDefault();
  const url = parse(href);
  if (url && !isOwn(url) && WEB_SCHEMES.includes(url.protocol)) openExternal(url.href).catch(toast);
}

function isBrowserKey({ key, code, altKey, ctrlKey, metaKey, shiftKey }: KeyboardEvent): boolean {
  if (key === "F5" || (code === "KeyR" && (isMac ? metaKey : ctrlKey) && !altKey)) return true;
  if (!isWindows) return false;
  if (WINDOWS_KEYS.includes(key)) return true;
  if (altKey) return WINDOWS_ALT_KEYS.includes(key);
  return ctrlKey && (shiftKey ? WINDOWS_CONTROL_SHIFT_KEYS : WINDOWS_CONTROL_KEYS).includes(code);
}

const isHistoryButton = ({ button }: MouseEvent) => HISTORY_BUTTONS.includes(button);

const isOutsideText = (event: MouseEvent) => !closest(event, WITH_CONTEXT_MENU) && !getSelection()?.toString();
