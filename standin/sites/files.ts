import type { Context } from "hono";
import { getMimeType } from "hono/utils/mime";
import { type Attachment, type Chat, chatsOf, type Message } from "../chat/index.ts";
import { owned, refuse, type Service } from "../core/index.ts";

/** Texts by their paths. */
export type SiteFiles = Map<string, string>;

const FILE_BLOCK = /```[^`\n]*path=(\S+)[^`\n]*\n([\s\S]*?)\n?```/g;

/** The caller's chat that holds a site. A code project counts, since it can be published too. */
export function siteChat(service: Service, c: Context, chatId: string | undefined): Chat {
  const chat = owned(chatsOf(service).rows.get(chatId ?? ""), service.accounts.require(c));
  return chat.kind === "site" || chat.kind === "code" ? chat : refuse(400, "В этом чате нет сайта");
}

function filesIn({ role, status, content, attachments }: Message): [path: string, text: string][] {
  if (role === "user") {
    return attachments.flatMap((file) => ("text" in file ? [[file.name, String(file.text)] as [string, string]] : []));
  }
  return status === "error" ? [] : [...content.matchAll(FILE_BLOCK)].map(([, path = "", text = ""]) => [path, text]);
}

/** The latest version of each file. */
export const filesOf = (service: Service, chat: Chat): SiteFiles =>
  new Map(chatsOf(service).messagesOf(chat).flatMap(filesIn));

/** The files as an answer hands them over. */
export const asBlocks = (files: SiteFiles) =>
  [...files].map(([path, text]) => `\`\`\`${path.split(".").at(-1)} path=${path}\n${text}\n\`\`\``).join("\n\n");

/** Stores an edit made outside the chat as a note and an answer that carries the files. */
export function recordEdit(
  service: Service,
  chat: Chat,
  { note, files, attachments = [] }: { note: string; files: SiteFiles; attachments?: Attachment[] },
): Message[] {
  const chats = chatsOf(service);
  const question = chats.addMessage(chat, { role: "user", content: `✎ ${note}`, attachments });
  chats.rows.update(chat, { updated_at: Date.now() });
  return [question, chats.addMessage(chat, { role: "assistant", content: asBlocks(files), group_id: question.id })];
}

/** Answers a visitor's request for /PREFIX/SITE/PATH with one of the texts, or with a picture of the chat. */
export function sendSiteFile(service: Service, c: Context, chat: Chat, texts: SiteFiles): Response {
  const path = c.req.path.split("/").slice(3).join("/") || "index.html";
  const text = texts.get(path);
  if (text !== undefined) return c.body(text, 200, { "content-type": getMimeType(path) ?? "text/plain" });
  const attachments = chatsOf(service)
    .messagesOf(chat)
    .flatMap((message) => message.attachments);
  return service.files.send(c, service.files.at(attachments.findLast(({ name }) => name === path)?.url ?? ""));
}
