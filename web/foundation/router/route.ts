import type { ChatSeed } from "@/shared/navigation";
import { type ViewState, viewKey } from "./views";

export type Overlay = "settings" | "palette" | "voice" | "upgrade";

export interface Route {
  view: ViewState;
  /** Names the mounted screen: it changes whenever the user is taken to another one. */
  instance: number;
  /** Numbers the keys of fresh views. */
  counter: number;
  lastChatId: string | null;
  overlays: Partial<Record<Overlay, boolean>>;
  historyHidden: boolean;
  /** The window is too narrow for the history beside the chat: it then lies over the chat, while `historyOver`. */
  narrow: boolean;
  historyOver: boolean;
  /** Shown above the sign-in form. */
  note: string;
}

export type RouteAction =
  /** `fresh` is the start of a key that the counter completes. */
  | { type: "show"; view: ViewState; fresh?: string }
  | { type: "created"; instance: number; chatId: string }
  | { type: "session"; instance: number; chatId: string | null }
  | { type: "overlays"; change: Route["overlays"] }
  | { type: "toggle-history" }
  | { type: "narrow"; narrow: boolean }
  /** `seed` brings back what the composer held when the session before ended. */
  | { type: "session-started"; seed?: ChatSeed }
  | { type: "session-ended"; expired: boolean };

const EXPIRED_NOTE = "Сессия закончилась - войдите снова, чаты сохранены в аккаунте";

export const startRoute = (historyHidden: boolean): Route => ({
  view: { kind: "chat", id: null, k: "new-0" },
  instance: 0,
  counter: 0,
  lastChatId: null,
  overlays: {},
  historyHidden,
  narrow: false,
  historyOver: false,
  note: "",
});

/** The history over the chat closes on the way to whatever was picked. */
function withView(route: Route, view: ViewState): Route {
  return { ...route, view, historyOver: false, lastChatId: (view.kind === "chat" && view.id) || route.lastChatId };
}

function show(route: Route, asked: ViewState, fresh?: string): Route {
  const counter = fresh ? route.counter + 1 : route.counter;
  const view = fresh ? { ...asked, k: fresh + counter } : asked;
  const instance = viewKey(view) === viewKey(route.view) ? route.instance : route.instance + 1;
  return withView({ ...route, counter, instance }, view);
}

/** A new chat keeps its screen when the service gives it an id. */
function adopt(route: Route, chatId: string): Route {
  const { view } = route;
  if (!("id" in view)) return route;
  const adopted = { ...view, id: chatId, k: view.k ?? chatId };
  return withView(route, adopted.kind === "chat" ? { ...adopted, seed: undefined } : adopted);
}

/** A studio chooses its sessions itself; the route follows, so that opening the one on show finds it there. */
function follow(route: Route, chatId: string | null): Route {
  const { view } = route;
  const isStudio = view.kind === "studio" || (view.kind === "video" && view.tab === "create");
  return isStudio && view.id !== chatId ? withView(route, { ...view, id: chatId }) : route;
}

function startOver(route: Route, note: string, seed?: ChatSeed): Route {
  return { ...show(route, { kind: "chat", id: null, seed }, "new-"), overlays: {}, note };
}

export function reduceRoute(route: Route, action: RouteAction): Route {
  switch (action.type) {
    case "show":
      return show(route, action.view, action.fresh);
    case "created":
      // A send outlives its screen; by now the user may be looking at another chat.
      return action.instance === route.instance ? adopt(route, action.chatId) : route;
    case "session":
      return action.instance === route.instance ? follow(route, action.chatId) : route;
    case "overlays":
      return { ...route, overlays: { ...route.overlays, ...action.change } };
    case "toggle-history":
      return route.narrow
        ? { ...route, historyOver: !route.historyOver }
        : { ...route, historyHidden: !route.historyHidden };
    case "narrow":
      return action.narrow === route.narrow ? route : { ...route, narrow: action.narrow, historyOver: false };
    case "session-started":
      return startOver(route, "", action.seed);
    case "session-ended":
      return startOver(route, action.expired ? EXPIRED_NOTE : route.note);
  }
}
