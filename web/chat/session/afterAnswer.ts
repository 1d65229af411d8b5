import { notify } from "@/shared/desktop";
import { getStore } from "@/shared/store";
import { fetchMemorySuggestion } from "../api";
import type { ChatSession } from "./ChatSession";

const LONG_WAIT_MS = 8000;

/** Calls back a user who has gone to another window during a long answer. */
export function notifyAnswered(chatId: string | null, waitedMs: number): void {
  if (waitedMs <= LONG_WAIT_MS || document.hasFocus()) return;
  const title = getStore().chats.find(({ id }) => id === chatId)?.title;
  const body = title ? `«${title}»` : "Тевло закончил отвечать";
  notify("Ответ готов", body, chatId ? { action: "open-chat", arg: chatId } : undefined).catch(() => {});
}

export async function suggestMemory(session: ChatSession, questionId: string): Promise<void> {
  const { chatId } = session.state;
  if (!chatId) return;
  const found = await fetchMemorySuggestion(chatId, questionId).catch(() => null);
  if (found?.id && found.fact) session.update({ memory: { id: found.id, fact: found.fact, chatId } });
}
