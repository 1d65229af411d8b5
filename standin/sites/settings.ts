import { randomInt } from "node:crypto";
import { type Chat, chatsOf } from "../chat/index.ts";
import { type Checked, is, readJson, refuse, type Service } from "../core/index.ts";
import { asBlocks, filesOf, recordEdit, type SiteFiles, siteChat } from "./files.ts";
import { rewritten, slotsOf, withBusiness, withLook, withPlaces, withVariables } from "./markup.ts";

const PATCH = {
  biz: is.optional(is.record),
  services: is.optional(is.array(is.object({ name: is.string, price: is.string, note: is.string }))),
  theme: is.optional(is.record),
  leads: is.optional(is.object({ tg: is.boolean, email: is.string, emailOk: is.optional(is.string) })),
  seo: is.optional(is.object({ title: is.string, description: is.string, noindex: is.boolean })),
  metrika: is.optional(is.string),
};

type Settings = Partial<Checked<typeof PATCH>>;

/** Its id is the chat's. */
interface SettingsRow {
  id: string;
  settings: Settings;
  mailCode?: string;
}

const rowsOf = ({ store }: Service) => store.collection<SettingsRow>("site-settings");

export const settingsOf = (service: Service, { id }: Chat) =>
  rowsOf(service).get(id) ?? rowsOf(service).add({ id, settings: {} });

const businessOf = ({ biz = {}, services = [] }: Settings) => ({ biz, services });

function patched(settings: Settings, patch: Settings): Settings {
  if (!patch.leads) return { ...settings, ...patch };
  const email = patch.leads.email.trim().toLowerCase();
  if (email && !/^\S+@\S+\.\S+$/.test(email)) refuse(400, "Проверьте адрес почты");
  return { ...settings, ...patch, leads: { tg: patch.leads.tg, email, emailOk: settings.leads?.emailOk } };
}

function applyToFiles(service: Service, chat: Chat, part: "biz" | "theme") {
  const { settings } = settingsOf(service, chat);
  const before = filesOf(service, chat);
  const files =
    part === "biz"
      ? rewritten(before, ".html", (page) => withBusiness(page, businessOf(settings)))
      : rewritten(before, ".css", (sheet) => withLook(sheet, settings.theme ?? {}));
  const note = part === "biz" ? "Данные бизнеса" : "Оформление";
  const messages = files.size > 0 ? recordEdit(service, chat, { note, files }) : [];
  return { messages, changed: [...files.keys()], [`${part}Hits`]: Number(slotsOf(before)[part]) };
}

export function settingsRoutes(service: Service): void {
  const { app, accounts } = service;
  const rows = rowsOf(service);

  app.get("/api/sites/settings", (c) => {
    const chat = siteChat(service, c, c.req.query("chatId"));
    return c.json({ settings: settingsOf(service, chat).settings, slots: slotsOf(filesOf(service, chat)) });
  });

  app.post("/api/sites/settings", async (c) => {
    accounts.require(c);
    const { chatId, patch, apply, action, code } = await readJson(c, {
      chatId: is.string,
      patch: is.optional(is.object(PATCH)),
      apply: is.optional(is.oneOf("biz", "theme")),
      action: is.optional(is.oneOf("mailCode", "mailConfirm")),
      code: is.optional(is.string),
    });
    const chat = siteChat(service, c, chatId);
    const row = settingsOf(service, chat);

    if (!action) {
      rows.update(row, { settings: patched(row.settings, patch ?? refuse(400, "Неверный запрос: поле patch")) });
      return c.json({ settings: row.settings, ...(apply && applyToFiles(service, chat, apply)) });
    }

    const { leads } = row.settings;
    if (!leads?.email) refuse(400, "Сначала укажите почту");
    if (action === "mailCode") {
      rows.update(row, { mailCode: String(randomInt(100_000, 1_000_000)) });
      service.log(`Code to confirm ${leads.email} for leads: ${row.mailCode}`);
      return c.json({ mail: true });
    }
    if (!code || code !== row.mailCode) refuse(400, "Неверный код");
    rows.update(row, { settings: { ...row.settings, leads: { ...leads, emailOk: leads.email } } });
    return c.json({ settings: row.settings });
  });
}

function withBusinessPlaces(files: SiteFiles, settings: Settings): SiteFiles {
  return rewritten(files, ".html", (page, path) =>
    withBusiness(withPlaces(page, path === "index.html"), businessOf(settings)),
  );
}

/** The two one-time requests that prepare a site for its settings. */
export function settingsAnswers(service: Service): void {
  chatsOf(service).answerWith(({ site, content }) => {
    const asksForPlaces = content?.startsWith("Расставь на сайте данные");
    if (!site || !(asksForPlaces || content?.startsWith("Переведи все цвета"))) return undefined;
    return (answer, { chat }) => {
      const files = filesOf(service, chat);
      const changed = asksForPlaces
        ? withBusinessPlaces(files, settingsOf(service, chat).settings)
        : rewritten(files, "style.css", withVariables);
      return answer.write(`Это заготовленный ответ: разметил сайт.\n\n${asBlocks(changed)}`);
    };
  });
}
