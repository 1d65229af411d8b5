import { is, readJson, refuse, type Service } from "../core/index.ts";
import { siteChat } from "./files.ts";

interface Lead {
  id: string;
  chatId: string;
  data: Record<string, string>;
  page: string;
  createdAt: number;
  read: boolean;
  spam: boolean;
  spamWhy: string[];
}

const leadsOf = ({ store }: Service) => store.collection<Lead>("site-leads");

/** Takes a visitor's form. One that holds a link is spam. */
export function receiveLead(service: Service, chatId: string, data: Record<string, string>, page = "/"): void {
  const spam = Object.values(data).some((value) => /https?:\/\//.test(value));
  const spamWhy = spam ? ["ссылка в тексте"] : [];
  leadsOf(service).add({ chatId, data, page, createdAt: Date.now(), read: false, spam, spamWhy });
}

export function leadRoutes(service: Service): void {
  const { app, accounts } = service;
  const rows = leadsOf(service);

  app.get("/api/sites/leads", (c) => {
    const chatId = siteChat(service, c, c.req.query("chatId")).id;
    return c.json({
      leads: rows.where({ chatId }).reverse(),
      unread: rows.where({ chatId, read: false, spam: false }).length,
      tgLinked: false,
      tgLink: c.req.query("link") && `${service.siteOrigin}/site-bot`,
    });
  });

  app.get("/site-bot", (c) => c.text("Это заглушка: настоящий сервис открыл бы здесь бота для заявок."));

  app.post("/api/sites/leads", async (c) => {
    accounts.require(c);
    const { chatId, action, id } = await readJson(c, {
      chatId: is.string,
      action: is.oneOf("read", "delete", "notspam"),
      id: is.optional(is.string),
    });
    siteChat(service, c, chatId);
    if (action === "read") {
      for (const lead of rows.where({ chatId })) rows.update(lead, { read: true });
    } else {
      const lead = rows.where({ chatId, id })[0] ?? refuse(404, "Заявка не найдена");
      if (action === "delete") rows.remove(lead);
      else rows.update(lead, { spam: false });
    }
    return c.json({ ok: true });
  });
}
