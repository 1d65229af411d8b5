import { chatsOf } from "./chat/index.ts";
import { is, owned, readJson, refuse, type Service } from "./core/index.ts";
import { docx } from "./samples/index.ts";

interface Note {
  id: string;
  accountId: string;
  title: string;
  content: string;
  created_at: number;
  model_id: string | null;
  chat_id: string;
}

export function notes(service: Service): void {
  const { app, accounts, store } = service;
  const chats = chatsOf(service);
  const rows = store.collection<Note>("notes");

  app.get("/api/notes", (c) => {
    const search = c.req.query("q")?.toLowerCase() ?? "";
    const found = rows
      .where({ accountId: accounts.require(c).id })
      .filter(({ title, content }) => `${title}\n${content}`.toLowerCase().includes(search))
      .map((note) => ({ ...note, chat_id: chats.rows.get(note.chat_id)?.id }));
    return c.json({ notes: found.toReversed() });
  });

  app.post("/api/notes", async (c) => {
    const account = accounts.require(c);
    const { messageId } = await readJson(c, { messageId: is.string });
    const { content, model_id, chatId } = owned(chats.messages.get(messageId), account);
    const { title } = owned(chats.rows.get(chatId), account);
    const { id } = rows.add({
      accountId: account.id,
      title,
      content,
      created_at: Date.now(),
      model_id,
      chat_id: chatId,
    });
    return c.json({ id });
  });

  app.delete("/api/notes", (c) => {
    rows.remove(owned(rows.get(c.req.query("id") ?? ""), accounts.require(c)));
    return c.json({ ok: true });
  });

  // Any other id is a message's, which the chat exports.
  app.get("/api/export/:id", async (c, next) => {
    const note = rows.get(c.req.param("id"));
    if (!note) return next();
    const { title, content } = owned(note, accounts.require(c));
    if (c.req.query("f") !== "docx") refuse(400, "Неизвестный формат");
    return new Response(Buffer.from(docx([title, ...content.split("\n").filter(Boolean)])));
  });
}
