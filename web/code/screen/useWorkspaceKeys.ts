import { useDomEvent } from "@/shared/hooks";

type Actions = Record<"quickOpen" | "save" | "toggleOutput" | "search" | "quote", () => void>;

/** By the key's position, so that they work in every layout. Null keeps a key from other listeners and does nothing. */
function actionOf({ code, shiftKey }: KeyboardEvent, actions: Actions): (() => void) | null | undefined {
  return {
    KeyP: shiftKey ? null : actions.quickOpen,
    KeyS: actions.save,
    KeyJ: actions.toggleOutput,
    KeyL: actions.quote,
    KeyF: shiftKey ? actions.search : undefined,
  }[code];
}

export function useWorkspaceKeys(actions: Actions): void {
  useDomEvent(
    "keydown",
    (event) => {
      const action = event.ctrlKey || event.metaKey ? actionOf(event, actions) : undefined;
      if (action === undefined) return;
      event.stopImmediatePropagation();
      if (action === null) return;
      event.preventDefault();
      if (!event.repeat) action();
    },
    { capture: true },
  );
}
