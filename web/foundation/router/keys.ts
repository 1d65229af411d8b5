import { isMac } from "@/shared/env";
import { dispatch } from "./commands";
import type { Navigation } from "./navigation";

// By the key's position, so that they work in every layout.
const WITH_SHIFT: Record<string, string> = { KeyK: "code", KeyS: "studio", Digit2: "screenshot", KeyN: "chat-window" };
const WITHOUT_SHIFT: Record<string, string> = {
  KeyN: "new-chat",
  KeyK: "search",
  Comma: "settings",
  Backslash: "sidebar",
};

function commandOfKey({ code, shiftKey, altKey, metaKey, ctrlKey }: KeyboardEvent): string | undefined {
  if (altKey || !(isMac ? metaKey : ctrlKey)) return undefined;
  if (shiftKey) return WITH_SHIFT[code];
  return /^Digit[1-9]$/.test(code) ? `go-${code.at(-1)}` : WITHOUT_SHIFT[code];
}

/** The window's menu holds the same keys; it gets only those whose default nobody prevented. */
export function handleKey(nav: Navigation, event: KeyboardEvent): void {
  const command = commandOfKey(event);
  if (!command || event.defaultPrevented) return;
  event.preventDefault();
  if (event.repeat) return;
  if (command === "search" && nav.route.get().overlays.palette) nav.close("palette");
  else dispatch(nav, command);
}
