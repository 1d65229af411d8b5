import { api, type Message } from "@/shared/service";

export type AssistTask = "image" | "video" | "lyrics" | "style";

/** A session in any other form did not load: its messages are unknown, which is not none. */
export async function fetchMessages(chatId: string): Promise<Message[]> {
  const { messages } = await api<{ messages?: unknown }>(`/api/chats/${encodeURIComponent(chatId)}`);
  if (!Array.isArray(messages)) throw new Error("the session came in another form");
  return messages;
}

export const fetchMessage = (id: string) => api<Message>(`/api/messages/${encodeURIComponent(id)}`);

export async function requestAssist(task: AssistTask, text: string): Promise<string | null> {
  return (await api<{ text?: string }>("/api/assist", { body: { task, text } })).text ?? null;
}
