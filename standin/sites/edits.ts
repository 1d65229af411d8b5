import { CHAT_REQUEST } from "../chat/types.ts";
import { is, readJson, refuse, type Service } from "../core/index.ts";
import { recordEdit, siteChat } from "./files.ts";

export function editRoutes(service: Service): void {
  service.app.post("/api/sites/edit", async (c) => {
    service.accounts.require(c);
    const { chatId, files, note, attachments } = await readJson(c, {
      chatId: is.string,
      files: is.array(is.object({ path: is.string, content: is.string })),
      note: is.string,
      attachments: CHAT_REQUEST.attachments,
    });
    const chat = siteChat(service, c, chatId);
    if (files.length === 0) refuse(400, "Нет файлов");
    const changed = new Map(files.map(({ path, content }) => [path, content]));
    return c.json({ messages: recordEdit(service, chat, { note, files: changed, attachments }) });
  });
}
