import { MEDIA_KINDS } from "@/shared/catalog";
import { type AppAction, captureScreenshot, openChatWindow } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { emit, toast } from "@/shared/events";
import { VIDEO_TABS } from "@/shared/navigation";
import { openAuthed, upload } from "@/shared/service";
import { getStore, refreshChats } from "@/shared/store";
import { entryCommand, type Group, RAIL_SECTIONS } from "../rail/sections";
import type { Navigation } from "./navigation";
import { PLAIN_KINDS } from "./views";

type Command = (nav: Navigation, arg?: string | null) => unknown;
type Entry = [id: string, command: Command];

const APP_COMMANDS = new Map<string, Command>([
  ["new-chat", (nav) => nav.newChat()],
  ["studio", (nav) => nav.openStudio("image")],
  ...MEDIA_KINDS.map((media): Entry => [`studio-${media}`, (nav) => nav.openStudio(media)]),
  ["video", (nav) => nav.openStudio("video")],
  ...VIDEO_TABS.map((tab): Entry => [`video-${tab}`, (nav) => nav.openVideoTab(tab)]),
  ["code", (nav) => nav.newCodeChat()],
  ["sites", (nav) => nav.openSite()],
  ["heroes", (nav) => nav.openHeroes()],
  ...PLAIN_KINDS.map((kind): Entry => [kind, (nav) => nav.show({ kind })]),
  ["sellerbot", () => openAuthed("/account/sellerbot").catch(toast)],
  ["settings", (nav) => nav.open("settings")],
  ["search", (nav) => nav.open("palette")],
  ["voice", (nav) => nav.open("voice")],
  ["sidebar", (nav) => nav.toggleHistory()],
]);

/** What the menus, the keyboard and the palette can do besides. */
const WINDOW_COMMANDS = new Map<string, Command>([
  ...RAIL_SECTIONS.map(
    ({ group }, index): Entry => [
      `go-${index + 1}`,
      (nav) => {
        nav.close("settings", "palette");
        goToGroup(nav, group);
      },
    ],
  ),
  ["screenshot", (nav) => attachScreenshot(nav).catch(toast)],
  ["chat-window", (nav) => detachChat(nav).catch(toast)],
  [
    "open-chat",
    (nav, chatId) => {
      if (!chatId) return;
      nav.close("settings", "palette");
      nav.openChat(chatId);
      void refreshChats();
    },
  ],
]);

/** An unknown id does nothing. */
export function appCommand(nav: Navigation, id: string): void {
  APP_COMMANDS.get(id)?.(nav);
}

/**
 * Where the menus, the tray, the window's keys and the palette reach the workspace. Before sign-in there is none, and
 * nothing for them to act on: a screenshot, say, would be taken only to fail its upload.
 */
export function dispatch(nav: Navigation, id: string, arg?: string | null): void {
  if (getStore().authed !== true) return;
  (WINDOW_COMMANDS.get(id) ?? APP_COMMANDS.get(id))?.(nav, arg);
}

export const runAppAction = (nav: Navigation, { action, arg }: AppAction) => dispatch(nav, action, arg);

/** Returns to where the user last was in a section of the rail. */
export function goToGroup(nav: Navigation, group: Group): void {
  const { view, lastChatId } = nav.route.get();
  if (group !== "chat") appCommand(nav, entryCommand(group));
  else if (view.kind === "chat") return;
  else if (lastChatId && getStore().chats.some(({ id }) => id === lastChatId)) nav.openChat(lastChatId);
  else nav.newChat();
}

async function attachScreenshot(nav: Navigation) {
  if (!isApp) return toast("Снимок экрана работает в приложении Тевло для компьютера");
  const file = await captureScreenshot();
  if (!file) return;
  const { kind } = nav.route.get().view;
  if (kind === "chat" || kind === "code") emit("qorn:attach", [file]);
  else nav.newChat({ atts: [await upload(file)] });
}

async function detachChat(nav: Navigation) {
  const { view } = nav.route.get();
  if (view.kind !== "chat" || !view.id) return toast("Откройте разговор - его можно вынести в отдельное окно");
  await openChatWindow(view.id, getStore().chats.find(({ id }) => id === view.id)?.title);
}
