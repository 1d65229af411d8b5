import { chatsOf } from "../chat/index.ts";
import { is, readJson, refuse, type Service } from "../core/index.ts";
import { filesOf, sendSiteFile, siteChat } from "./files.ts";

/** Its id is the secret of the draft's address. */
interface Draft {
  id: string;
  chatId: string;
}

export function draftRoutes(service: Service): void {
  const { app, accounts, store } = service;
  const chats = chatsOf(service);
  const drafts = store.collection<Draft>("site-drafts");

  app.post("/api/sites/preview", async (c) => {
    accounts.require(c);
    const { chatId, page } = await readJson(c, { chatId: is.string, page: is.string });
    const chat = siteChat(service, c, chatId);
    if (page && !filesOf(service, chat).has(page)) refuse(404, "Такой страницы нет");
    const draft = drafts.where({ chatId })[0] ?? drafts.add({ chatId });
    return c.json({ url: `${service.siteOrigin}/drafts/${draft.id}/${page}` });
  });

  app.get("/drafts/:id/*", (c) => {
    const chat = chats.rows.get(drafts.get(c.req.param("id"))?.chatId ?? "") ?? refuse(404, "Черновик не найден");
    return sendSiteFile(service, c, chat, filesOf(service, chat));
  });
}
