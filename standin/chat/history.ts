import { is, owned, readJson, type Service } from "../core/index.ts";
import { chatsOf } from "./chats.ts";
import type { Chat, Message } from "./types.ts";

const SNIPPET_MARGIN = 40;

/** The chat as a search result, if its title or one of its messages holds the text. */
function searchIn(chat: Chat, messages: Message[], text: string): object | undefined {
  const positionIn = (within: string) => within.toLowerCase().indexOf(text.toLowerCase());
  if (positionIn(chat.title) >= 0) return chat;
  const hit = messages.find((message) => positionIn(message.content) >= 0);
  if (!hit) return undefined;
  const position = positionIn(hit.content);
  const start = Math.max(0, position - SNIPPET_MARGIN);
  const around = hit.content.slice(start, position + text.length + SNIPPET_MARGIN).replace(/\s/g, " ");
  return { ...chat, hit: hit.id, snippet: { text: around, at: position - start, len: text.length } };
}

export function historyRoutes(service: Service): void {
  const { app, accounts } = service;
  const chats = chatsOf(service);

  app.get("/api/chats", (c) => {
    const listed = chats.rows
      .where({ accountId: accounts.require(c).id, private: 0 })
      .filter((chat) => chat.kind !== "arena")
      .sort((a, b) => b.pinned - a.pinned || b.updated_at - a.updated_at);
    const text = c.req.query("q")?.trim();
    return c.json({
      chats: text ? listed.flatMap((chat) => searchIn(chat, chats.messagesOf(chat), text) ?? []) : listed,
    });
  });

  app.post("/api/chats", async (c) => {
    const account = accounts.require(c);
    const { ids } = await readJson(c, { action: is.oneOf("delete"), ids: is.array(is.string) });
    for (const chat of chats.rows.where({ accountId: account.id })) if (ids.includes(chat.id)) chats.remove(chat);
    return c.json({ ok: true });
  });

  app.get("/api/chats/:id", (c) =>
    c.json(chats.describe(owned(chats.rows.get(c.req.param("id")), accounts.require(c)))),
  );

  app.patch("/api/chats/:id", async (c) => {
    const chat = owned(chats.rows.get(c.req.param("id")), accounts.require(c));
    const { title, pinned } = await readJson(c, { title: is.optional(is.string), pinned: is.optional(is.boolean) });
    return c.json(chats.rows.update(chat, { title, pinned: (pinned ?? chat.pinned) ? 1 : 0 }));
  });
}
