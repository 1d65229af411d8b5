// The ways in which a conversation leaves the application: a public link, and an answer as a file.
import { is, owned, readJson, refuse, type Service } from "../core/index.ts";
import { docx, pdf } from "../samples/index.ts";
import { chatsOf } from "./chats.ts";

const asWord = (text: string) => docx(text.split("\n").filter(Boolean));

/** A line a record, and a cell of a Markdown table a field. */
function asCsv(text: string): string {
  const lines = text.split("\n").filter((line) => /[\p{L}\d]/u.test(line));
  const fields = (line: string) => line.replace(/^\||\|$/g, "").split("|");
  const quoted = (field: string) => `"${field.trim().replaceAll('"', '""')}"`;
  return `\uFEFF${lines.map((line) => fields(line).map(quoted).join(";")).join("\n")}`;
}

const EXPORTS = new Map<string, (text: string) => Uint8Array | string>([
  ["report-pdf", () => pdf("A canned report of the stand-in service")],
  ["report-docx", asWord],
  ["docx", asWord],
  ["md", (text) => text],
  ["csv", asCsv],
]);

export function sharingRoutes(service: Service): void {
  const { app, accounts, store } = service;
  const chats = chatsOf(service);
  const links = store.collection<{ id: string; chatId: string }>("shares");
  const urlOf = ({ id }: { id: string }) => `${service.siteOrigin}/s/${id}`;

  chats.describeWith(({ id: chatId }) => ({ share: links.where({ chatId }).map(urlOf)[0] ?? null }));

  app.post("/api/share", async (c) => {
    const account = accounts.require(c);
    const { chatId } = await readJson(c, { chatId: is.string });
    if (owned(chats.rows.get(chatId), account).private) refuse(400, "Приватным чатом нельзя поделиться");
    return c.json({ url: urlOf(links.where({ chatId })[0] ?? links.add({ chatId })) });
  });

  app.get("/s/:id", (c) => {
    const chat = chats.rows.get(links.get(c.req.param("id"))?.chatId ?? "") ?? refuse(404, "Чат не найден");
    return c.text([chat.title, ...chats.messagesOf(chat).map(({ content }) => content)].join("\n\n"));
  });

  app.get("/api/export/:id", (c) => {
    const { content } = owned(chats.messages.get(c.req.param("id")), accounts.require(c));
    const convert = EXPORTS.get(c.req.query("f") ?? "") ?? refuse(400, "Неизвестный формат");
    return new Response(Buffer.from(convert(content)));
  });
}
