import { findModel, type MediaKind } from "@/shared/catalog";
import { createStore } from "@/shared/hooks";
import type { ChatSeed, HeroSeed, StudioSeed, VideoTab } from "@/shared/navigation";
import { getStore, refreshChats, resetStore } from "@/shared/store";
import { rememberSubsection } from "../rail/sections";
import { type Overlay, type RouteAction, reduceRoute, startRoute } from "./route";
import { type ViewState, viewKey } from "./views";

const HISTORY_KEY = "side";

/** The view that a chat belongs in. One that is not in the list is taken for an ordinary chat. */
function viewOfChat(id: string): ViewState {
  const chat = getStore().chats.find((listed) => listed.id === id);
  if (chat?.kind === "code") return { kind: "code", id };
  if (chat?.kind === "site") return { kind: "sites", id };
  const media = findModel(chat?.model_id)?.kind ?? "text";
  if (media === "text") return { kind: "chat", id };
  const k = `st-${id}`;
  return media === "video" ? { kind: "video", tab: "create", id, k } : { kind: "studio", media, id, k };
}

/** Whether the screen on show is the one that the view asks for, whatever key it was opened under. */
function isShown(asked: ViewState, shown: ViewState): boolean {
  const fields = new Map(Object.entries(shown));
  return Object.entries(asked).every(([field, value]) => field === "k" || fields.get(field) === value);
}

export type Navigation = ReturnType<typeof createNavigation>;

/** The main window's route and every way to change it. The functions are stable and always act on the current route. */
export function createNavigation() {
  const route = createStore(startRoute(localStorage.getItem(HISTORY_KEY) === "hidden"));

  function send(action: RouteAction) {
    route.set(reduceRoute(route.get(), action));
  }

  function show(view: ViewState, fresh?: string) {
    rememberSubsection(view);
    send({ type: "show", view, fresh });
  }

  const newChat = (seed?: ChatSeed) => show({ kind: "chat", id: null, seed }, "new-");
  // The chat on show stays as it is, with whatever the user has filled in; the history over it closes all the same.
  function openChat(id: string) {
    const shown = route.get().view;
    const asked = viewOfChat(id);
    if (isShown(asked, shown)) show(shown);
    // A studio that has moved on from the session that it was opened for still holds that session's key.
    else if (viewKey(asked) === viewKey(shown)) show(asked, `${asked.k ?? id}-`);
    else show(asked);
  }

  function openStudio(media: MediaKind, seed?: StudioSeed) {
    const view: ViewState =
      media === "video" ? { kind: "video", tab: "create", id: null, seed } : { kind: "studio", media, id: null, seed };
    show(view, `st-${media}-`);
  }

  function openVideoTab(tab: VideoTab) {
    if (tab === "create") openStudio("video");
    else show({ kind: "video", tab, id: null, k: `video-${tab}` });
  }

  return {
    route,
    show,
    newChat,
    openChat,
    openStudio,
    openVideoTab,

    newCodeChat: () => show({ kind: "code", id: null }, "code-"),

    exitCode() {
      const chat = getStore().chats.find(({ kind }) => kind !== "code");
      if (chat) openChat(chat.id);
      else newChat();
    },

    /** No id, or an empty one, opens the list of sites. */
    openSite: (id?: string | null) => show({ kind: "sites", id: id || null }),
    newSite: (q: string) => show({ kind: "sites", id: null, q }, "site-"),

    openHeroes: (seed?: HeroSeed) => show({ kind: "heroes", seed }, "heroes-"),
    openDirector: (hero: string) => show({ kind: "video", tab: "director", id: null, hero }, "video-director-h"),

    openVideoTool: (tab: VideoTab, job?: string) =>
      show({ kind: "video", tab, id: null, job, k: `video-${tab}-${job ?? ""}` }),

    /** A click on the video section's own tabs: unlike the command, it keeps a form that is already open. */
    switchVideoTab(tab: VideoTab, chatId?: string | null) {
      const { view } = route.get();
      const showsForm = view.kind === "video" && view.tab === "create";
      if (tab === "create" && chatId) show({ kind: "video", tab, id: chatId, k: `st-${chatId}` });
      else if (tab !== "create" || !showsForm) openVideoTab(tab);
    },

    created(instance: number, chatId: string) {
      send({ type: "created", instance, chatId });
      void refreshChats();
    },

    /** The session that a studio shows now, or null for a new one. */
    sessionShown: (instance: number, chatId: string | null) => send({ type: "session", instance, chatId }),

    open: (overlay: Overlay) => send({ type: "overlays", change: { [overlay]: true } }),

    close(...overlays: Overlay[]) {
      send({ type: "overlays", change: Object.fromEntries(overlays.map((overlay) => [overlay, false])) });
    },

    /** Beside the chat the choice is kept; over it, in a narrow window, it is only for the moment. */
    toggleHistory() {
      send({ type: "toggle-history" });
      if (!route.get().narrow) localStorage.setItem(HISTORY_KEY, route.get().historyHidden ? "hidden" : "shown");
    },

    setNarrow: (narrow: boolean) => send({ type: "narrow", narrow }),

    sessionStarted: (seed?: ChatSeed) => send({ type: "session-started", seed }),

    /** An expired session leaves its user's drafts for the next sign-in; signing out takes them along. */
    sessionEnded(expired: boolean) {
      send({ type: "session-ended", expired });
      if (getStore().authed !== false) void resetStore({ keepDrafts: expired });
    },
  };
}
