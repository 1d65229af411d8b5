import { html } from "hono/html";
import { is, newId, readJson, refuse, type Service } from "../core/index.ts";

export const page = (title: string, text: unknown) =>
  html`<!doctype html><html lang="ru"><meta charset="utf-8"><title>${title}</title><h1>${title}</h1><p>${text}</p></html>`;

/** The pages that the application opens in the system browser. */
export function webPages({ app, accounts, origin }: Service): void {
  const handoffs = new Map<string, { next: string; who: string }>();

  app.post("/api/auth/handoff", async (c) => {
    const account = accounts.require(c);
    const { next } = await readJson(c, { next: is.string });
    if (!next.startsWith("/")) refuse(400, "Неверный запрос: поле next");
    const ticket = newId();
    handoffs.set(ticket, { next, who: account.email ?? "гость" });
    return c.json({ url: `${origin}/handoff/${ticket}?next=${encodeURIComponent(next)}` });
  });

  app.get("/handoff/:ticket", (c) => {
    const ticket = c.req.param("ticket");
    const { next, who } = handoffs.get(ticket) ?? refuse(404, "Ссылка уже использована");
    handoffs.delete(ticket);
    return c.html(page(next, `Тестовый сервер: здесь открылась бы эта страница. Вход выполнен: ${who}.`));
  });

  for (const [path, title] of [
    ["/legal/offer", "Оферта"],
    ["/legal/privacy", "Политика обработки данных"],
  ] as const)
    app.get(path, (c) => c.html(page(title, "Тестовый сервер: здесь был бы текст документа.")));
}
