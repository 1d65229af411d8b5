// Each change shows at once. If the service refuses it, the list is loaded again.
import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import type { Chat } from "@/shared/service";
import { getStore, refreshChats, updateChats } from "@/shared/store";
import { deleteChats, patchChat } from "../api";

function changeChat(id: string, change: Partial<Chat>): void {
  updateChats((chats) => chats.map((chat) => (chat.id === id ? { ...chat, ...change } : chat)));
}

/** The reload fails too when the service is out of reach, so the change is taken back first. */
function recover(error: unknown, undo: () => void): Promise<void> {
  toast(error);
  undo();
  return refreshChats();
}

export function togglePin({ id, pinned }: Chat): void {
  changeChat(id, { pinned: pinned ? 0 : 1 });
  patchChat(id, { pinned: !pinned }).catch((error) => recover(error, () => changeChat(id, { pinned })));
}

export function renameChat({ id, title: oldTitle }: Chat, text: string): void {
  const title = text.trim();
  if (!title) return;
  changeChat(id, { title });
  patchChat(id, { title }).catch((error) => recover(error, () => changeChat(id, { title: oldTitle })));
}

/** Asks first; false when the user thinks better of it. */
export async function removeChats(ids: readonly string[]): Promise<boolean> {
  if (!(await confirmDialog(ids.length === 1 ? "Удалить чат?" : `Удалить чатов: ${ids.length}?`))) return false;
  const before = getStore().chats;
  updateChats((chats) => chats.filter(({ id }) => !ids.includes(id)));
  const after = getStore().chats;
  const undo = () => {
    if (getStore().chats === after) updateChats(() => before);
  };
  deleteChats(ids).catch((error) => recover(error, undo));
  return true;
}
