import { api, type Message } from "@/shared/service";

export type AssistTask = "image" | "video" | "lyrics" | "style";

export async function fetchMessages(chatId: string): Promise<Message[]> {
  return (await api<{ messages: Message[] }>(`/api/chats/${encodeURIComponent(chatId)}`)).messages;
}

export const fetchMessage = (id: string) => api<Message>(`/api/messages/${encodeURIComponent(id)}`);

export async function requestAssist(task: AssistTask, text: string): Promise<string | null> {
  return (await api<{ text?: string }>("/api/assist", { body: { task, text } })).text ?? null;
}
