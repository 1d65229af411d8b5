import { type Chat, chatsOf } from "../chat/index.ts";
import { is, readJson, refuse, type Service } from "../core/index.ts";
import { filesOf, sendSiteFile, siteChat } from "./files.ts";
import { addHost, ownSite, PARENT_DOMAIN, type Site, setUpHost, sitesOf } from "./hosts.ts";
import { receiveLead } from "./leads.ts";

const RESERVED_LABELS = ["www", "app", "admin", "shop"];
const MB = 1024 * 1024;
const QUOTA_MB = 200;

const ACTION = {
  action: is.oneOf("republish", "restore", "unpublish", "delete", "retry", "detach", "attach"),
  domain: is.optional(is.string),
};

/** The files as they were when the chat's site was last published. Its id is the chat's. */
const copiesOf = ({ store }: Service) => store.collection<{ id: string; files: [string, string][] }>("site-copies");

function labelFault(service: Service, name: string): string | undefined {
  if (!/^[a-z\d][a-z\d-]{1,38}[a-z\d]$/.test(name)) return "От 3 символов, без дефиса по краям";
  const taken = RESERVED_LABELS.includes(name) || sitesOf(service).where({ name }).length > 0;
  return taken ? "Этот адрес занят" : undefined;
}

/** The copy's lead forms post to the page that they are on. */
function copyFiles(service: Service, chat: Chat): void {
  const files = [...filesOf(service, chat)].map(([path, text]): [string, string] => [
    path,
    text.replaceAll("data-qorn-lead", 'method="post" data-qorn-lead'),
  ]);
  copiesOf(service).add({ id: chat.id, files });
}

export function publish(service: Service, chat: Chat, name: string): Site {
  const url = `${service.siteOrigin}/sites/${name}/`;
  const site = sitesOf(service).add({ chatId: chat.id, name, url, status: "on", publishedAt: Date.now(), hosts: [] });
  copyFiles(service, chat);
  addHost(service, site, "free", `${name}.${PARENT_DOMAIN}`);
  return site;
}

function visitorRoutes(service: Service): void {
  const visited = (name: string) => sitesOf(service).where({ name, status: "on" })[0] ?? refuse(404, "Сайт не найден");

  service.app.get("/sites/:name/*", (c) => {
    const { chatId } = visited(c.req.param("name"));
    const chat = chatsOf(service).rows.get(chatId) ?? refuse(404, "Сайт не найден");
    return sendSiteFile(service, c, chat, new Map(copiesOf(service).get(chatId)?.files));
  });

  service.app.post("/sites/:name/*", async (c) => {
    const { chatId } = visited(c.req.param("name"));
    const data = Object.fromEntries(new URLSearchParams(await c.req.text()));
    receiveLead(service, chatId, data, c.req.path.replace(/^\/sites\/[^/]+/, ""));
    return c.text("Спасибо! Заявка принята.");
  });
}

export function publishingRoutes(service: Service): void {
  const { app, accounts } = service;
  const chats = chatsOf(service);
  const sites = sitesOf(service);
  visitorRoutes(service);

  app.get("/api/sites", (c) => {
    const { id } = accounts.require(c);
    const chatId = c.req.query("chat");
    const own = sites.all().filter((site) => chats.rows.get(site.chatId)?.accountId === id);
    if (chatId === undefined) return c.json({ sites: own, domain: PARENT_DOMAIN });
    return c.json({
      site: own.find((site) => site.chatId === chatId) ?? null,
      domain: PARENT_DOMAIN,
      buyDomains: true,
    });
  });

  app.get("/api/sites/storage", (c) => {
    const messages = chats.rows
      .where({ accountId: accounts.require(c).id, kind: "site" })
      .flatMap((chat) => chats.messagesOf(chat));
    const bytes = messages
      .flatMap(({ attachments }) => attachments)
      .reduce((sum, { url }) => sum + (service.files.at(url)?.size ?? 0), 0);
    const used = Math.ceil(bytes / MB);
    const fullness =
      used >= QUOTA_MB
        ? { level: "full", warn: "Место закончилось" }
        : used >= QUOTA_MB * 0.8
          ? { level: "warn", warn: "Место почти закончилось" }
          : { level: "ok" };
    return c.json({ label: `${used} МБ из ${QUOTA_MB} МБ`, used, quota: QUOTA_MB, ...fullness });
  });

  app.get("/api/sites/name", (c) => {
    accounts.require(c);
    const error = labelFault(service, c.req.query("name") ?? "");
    return c.json({ ok: !error, error });
  });

  app.post("/api/sites", async (c) => {
    accounts.require(c);
    const { chatId, name } = await readJson(c, { chatId: is.string, name: is.string });
    const chat = siteChat(service, c, chatId);
    const fault = sites.where({ chatId }).length > 0 ? "Сайт уже опубликован" : labelFault(service, name);
    return fault ? refuse(409, fault) : c.json({ site: publish(service, chat, name) });
  });

  app.get("/api/sites/:id", (c) => c.json({ site: ownSite(service, c, c.req.param("id")) }));

  app.post("/api/sites/:id", async (c) => {
    const site = ownSite(service, c, c.req.param("id"));
    const { action, domain = "" } = await readJson(c, ACTION);
    const attached = site.hosts.find(({ kind }) => kind !== "free");
    switch (action) {
      case "republish":
      case "restore":
        copyFiles(service, siteChat(service, c, site.chatId));
        sites.update(site, { status: "on", publishedAt: Date.now() });
        break;
      case "unpublish":
        sites.update(site, { status: "off" });
        break;
      case "delete":
        sites.remove(site);
        break;
      case "attach":
        if (attached) refuse(409, "К сайту уже подключён домен");
        if (!/^[\p{L}\d-]+(\.[\p{L}\d-]+)+$/u.test(domain.trim())) refuse(400, "Это не похоже на домен");
        addHost(service, site, "own", domain.trim().toLowerCase());
        break;
      case "retry":
        void setUpHost(service, site, attached ?? refuse(400, "Домен не подключён"));
        break;
      case "detach":
        sites.update(site, { hosts: site.hosts.filter(({ kind }) => kind !== "own") });
    }
    return c.json({ site });
  });
}
