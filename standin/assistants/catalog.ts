import { html } from "hono/html";
import type { Service } from "../core/index.ts";
import { type Assistant, assistantsOf, moderationOf, publicPart } from "./records.ts";

const SAMPLES = [
  ["Юрист по аренде", "Проверяет договор аренды и предлагает правки", "law", "⚖️", "#B9C3FF", 48],
  ["Репетитор по английскому", "Объясняет грамматику и разбирает ошибки", "study", "🎓", "#9FD8FF", 21],
  ["Формулы для Excel", "Пишет формулу по описанию и объясняет её", "work", "", "#8FE3CF", 9],
] as const;

const asAssistant = ([name, description, category, v, color, voters]: (typeof SAMPLES)[number]): Assistant => ({
  id: `as_sample00${category}`,
  accountId: "",
  author: "Тестовый автор",
  name,
  avatar: { kind: v ? "emoji" : "letter", v: v || name.charAt(0), color },
  description,
  instructions: description,
  starters: ["Что ты умеешь?", "Покажи пример своей работы"],
  model_id: v ? "auto" : "gpt-6.1",
  search: category === "law",
  category,
  visibility: "public",
  files: [],
  votes: Object.fromEntries(Array.from({ length: voters }, (_, voter) => [voter, voter < 3 ? -1 : 1])),
  views: 0,
});

export function catalogRoutes(service: Service): void {
  const { app, accounts } = service;
  const rows = assistantsOf(service);
  for (const sample of SAMPLES.map(asAssistant)) if (!rows.get(sample.id)) rows.add(sample);

  function find(search = "", category?: string, sort?: string) {
    const found = rows
      .all()
      .filter((row) => moderationOf(row).status === "approved" && (!category || row.category === category))
      .filter(({ name, description }) => `${name}\n${description}`.toLowerCase().includes(search.toLowerCase()))
      .map((row) => publicPart(service, row));
    if (sort === "new") return found.toReversed();
    return found.sort((a, b) => (sort === "rating" ? b.up - b.down - (a.up - a.down) : b.uses - a.uses));
  }

  app.get("/api/assistants/catalog", (c) => {
    accounts.require(c);
    const { q, category, sort } = c.req.query();
    return c.json({ assistants: find(q, category, sort) });
  });

  app.get("/assistants", (c) => {
    const { q, c: category, sort } = c.req.query();
    const links = find(q, category, sort).map(
      ({ id, avatar, name, description, author }) => html`<a class="ac-row" href="/assistants/${id}">
        <span class="asst-av" style="background:${avatar.color}">${avatar.v}</span>
        <span class="ac-txt"><b>${name}</b> <small>${description}</small></span>
        <span class="ac-meta"><span>${author}</span></span></a>`,
    );
    return c.html(html`<!doctype html><title>Ассистенты</title>${links}`);
  });
}
