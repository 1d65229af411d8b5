import { type Attachment, api, type Message } from "@/shared/service";
import type { EditReply } from "../manualEdit";
import { HOME_PAGE } from "../preview/pages";

interface StoredChat {
  messages: Message[];
  title?: string;
  model_id?: string | null;
}

interface FileEdit {
  chatId: string;
  files: { path: string; content: string }[];
  note: string;
  attachments?: Attachment[];
}

interface PictureQuote {
  ok: boolean;
  why?: string;
  credits: number;
  left: number;
}

interface DrawnPicture {
  name: string;
  url: string;
  size: number;
  w: number;
  h: number;
  credits: number;
  left: number;
}

/** A chat in any other form did not load: its site is unknown, which is not an empty one. */
export async function fetchChat(chatId: string, signal: AbortSignal): Promise<StoredChat> {
  const chat = await api<Partial<StoredChat>>(`/api/chats/${chatId}`, { signal });
  if (!Array.isArray(chat.messages)) throw new Error("the chat came in another form");
  return { ...chat, messages: chat.messages };
}

export const renameChat = (chatId: string, title: string) =>
  api(`/api/chats/${chatId}`, { method: "PATCH", body: { title } });

/** A private address of the saved draft. */
export async function draftAddress(chatId: string, page: string): Promise<string> {
  const body = { chatId, page: page === HOME_PAGE ? "" : page };
  return (await api<{ url: string }>("/api/sites/preview", { body })).url;
}

export const editFiles = (edit: FileEdit) => api<EditReply>("/api/sites/edit", { body: edit });

export const quotePicture = (chatId: string) => api<PictureQuote>(`/api/sites/image?chatId=${chatId}`);

export const drawPicture = (chatId: string, prompt: string, ratio: string) =>
  api<DrawnPicture>("/api/sites/image", { body: { chatId, prompt, ratio } });
