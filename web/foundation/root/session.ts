import { hasToken, loadToken } from "@/shared/service";
import { loadCachedStore, refreshChats, refreshMe, setStore } from "@/shared/store";

/** Shows the workspace at once and brings the account and its chats up to date behind it. */
export function enterAccount(): void {
  setStore({ authed: true });
  void refreshMe();
  void refreshChats();
}

/** Continues the last run's session; false when there is none. */
export async function restoreSession(): Promise<boolean> {
  // The cache is read beside the token, and used only with one. Neither an unreadable token nor a damaged cache may
  // leave the window blank.
  const cached = loadCachedStore().catch(() => ({}));
  await loadToken().catch(() => {});
  if (!hasToken()) return false;
  setStore(await cached);
  enterAccount();
  return true;
}

/** A voice conversation spends requests and may leave a chat behind. */
export function afterVoice(chatId: string | null | undefined, openChat: (id: string) => void): void {
  void refreshMe();
  if (!chatId) return;
  void refreshChats();
  openChat(chatId);
}
