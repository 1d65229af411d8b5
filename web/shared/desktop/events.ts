import { isApp } from "@/shared/env";
import { emit, listen, type Unlisten } from "@/shared/native";

/** A menu item, a tray item or a notification was chosen. */
export interface AppAction {
  action: string;
  arg?: string | null;
}

export async function onEvent<Payload>(name: string, listener: (payload: Payload) => void): Promise<Unlisten> {
  return isApp ? listen(name, listener) : () => {};
}

/** Reaches every window of the application; in a browser, this page alone. */
export async function emitEvent(name: string, payload?: unknown): Promise<void> {
  if (isApp) await emit(name, payload);
  else window.dispatchEvent(new CustomEvent(name, { detail: payload }));
}

export const onAppAction = (listener: (action: AppAction) => void) => onEvent("app-action", listener);

export const onQuickShow = (listener: () => void) => onEvent("quick-show", listener);

/** Listening starts asynchronously, but an effect must return its clean-up at once. */
export function disposeLater(listening: Promise<Unlisten>): Unlisten {
  let stop: Unlisten | undefined;
  let disposed = false;
  void listening.then((arrived) => {
    if (disposed) arrived();
    else stop = arrived;
  });
  return () => {
    disposed = true;
    stop?.();
    stop = undefined;
  };
}
