import { describe, expect, test } from "vitest";
import { renderMarkdown } from "@/shared/markdown/renderMarkdown";
import type { Message } from "@/shared/service";
import { aMessage } from "@/shared/testing";
import { classifyBlock } from "./blocks";
import { resultCardHook } from "./cards";
import { resultsOf, resultsOfAnswer } from "./detect";
import { parseFences } from "./fences";
import { resultEditRequest, resultSeries } from "./series";
import { followUpSuggestions } from "./suggestions";
import { tableToCsv } from "./tables";

const lines = (count: number, line = "x = 1") => Array(count).fill(line).join("\n");
const fenced = (tag: string, content: string) => `\`\`\`${tag}\n${content}\n\`\`\``;
const page = (title: string, body = "") => fenced("html", `<!doctype html><title>${title}</title>${body}`);
const prose = (length: number) =>
  "слово "
    .repeat(length)
    .slice(0, length - 1)
    .concat(".");
const table = (columns: number, rows: number) =>
  [`|${" а |".repeat(columns)}`, `|${" --- |".repeat(columns)}`, lines(rows, `|${" 1 |".repeat(columns)}`)].join("\n");

test("a fence closes only on its own marker, and may stay open", () => {
  expect(parseFences("a\n````md title=x\n```\n~~~~\n`````\n   ~~~py\nb\n")).toEqual([
    { lang: "md", meta: "title=x", content: "```\n~~~~", closed: true, start: 1, end: 4 },
    { lang: "py", meta: "", content: "b", closed: false, start: 5, end: 7 },
  ]);
});

test.each([
  ["html", "", lines(14, "<p>"), null],
  ["html", "", lines(19, "<p>"), "Код HTML | Код · HTML | html"],
  ["HTML", "", lines(20, "<p>"), "Страница | Страница · HTML | html"],
  ["text", "", "<body><h1>Наше <i>меню</i></h1>", "Наше меню | Страница · HTML | html"],
  ["", "", '<?xml version="1.0"?>\n<svg><title>Кот</title></svg>', "Кот | Рисунок · SVG | svg"],
  ["svg", "", `<svg><title>${"я".repeat(81)}</title></svg>`, "Рисунок | Рисунок · SVG | svg"],
  ["html", "", `<h1>Меню</h1>\n${lines(19, "<p>")}`, "Меню | Страница · HTML | html"],
  ["text", "", lines(40), null],
  ["latex", "", lines(40), null],
  ["python", "", lines(14), null],
  ["python", "", `${lines(14)}\nasync def load_all():`, "load_all | Код · Python | py"],
  ["js", "", `const run = async () => {\n${lines(14)}`, "run | Код · JavaScript | js"],
  ["sql", "", `create table if not exists "orders" (\n${lines(14)}`, "orders | Код · SQL | sql"],
  ["c++", 'File = "src/a.cpp"', `class A {\n${lines(14)}`, "src/a.cpp | Код · C++ | cpp"],
  ["objective-c", "", lines(15), "Код objective-c | Код · objective-c | objectiv"],
  ["Луна-2", "", lines(15), "Код луна-2 | Код · луна-2 | луна2"],
  ["+-", "", lines(15), "Код +- | Код · +- | txt"],
  ["md", "", `${lines(14)}\n## **${"я".repeat(70)}**`, `${"я".repeat(59)}… | Документ · MD | md`],
  [
    "md",
    "",
    `${lines(14)}\n# Меню кофейни «Зерно»: завтраки, обеды, десерты, напитки и выпечка на каждый день`,
    "Меню кофейни «Зерно»: завтраки, обеды, десерты, напитки и… | Документ · MD | md",
  ],
  ["markdown", "path='docs/Как.md'", `#### Не заголовок\n${lines(14)}`, "docs/Как.md | Документ · MD | md"],
  ["md", "", `\n  #### Вступление\n${lines(14)}`, "Вступление | Документ · MD | md"],
])("a block tagged %j (case %#)", (tag, meta, content, expected) => {
  const result = classifyBlock(tag, meta, content);
  expect(result && [result.title, result.type, result.ext].join(" | ")).toBe(expected);
});

test("the results of the last 150 texts are kept, the oldest going first", () => {
  const text = page("Кэш");
  const kept = resultsOf(text);
  const others = Array.from({ length: 151 }, (_, n) => page(`Другая ${n}`));
  for (const other of others.slice(0, 150)) resultsOf(other);
  expect(resultsOf(text)).toBe(kept);
  resultsOf(others[150] ?? "");
  expect(resultsOf(text)).not.toBe(kept);
  expect(resultsOf(text)).toEqual(kept);
});

describe("the answer as a whole", () => {
  const letter = (length: number) => `Здравствуйте!\n\n${prose(length)}\n\nС уважением, Анна`;

  test.each([
    [letter(800), ["Письмо | Документ · MD"]],
    [letter(600), []],
    [`Тема: Отпуск\n\n${letter(800)}`, ["Отпуск | Документ · MD"]],
    [`# План\n\n${prose(1200)}\n\n${table(2, 9)}`, ["План | Документ · MD"]],
    [`# План\n\n${prose(1100)}`, []],
    [`Вступление.\n\n# План\n\n${prose(1200)}`, []],
    [`# План\n\n${prose(1200)}\n\n${fenced("", prose(401))}`, []],
    [`# План\n\n${prose(1200)}\n\n${page("Сайт")}`, ["Сайт | Страница · HTML"]],
    [table(4, 7), []],
    [fenced("", table(4, 9)), []],
    [`**Цены**:\n\n${table(4, 8)}\n\n${table(5, 4)}`, ["Цены | Таблица · 8 строк", "Таблица | Таблица · 4 строки"]],
  ])("case %#", (text, expected) => {
    expect(resultsOf(text).map(({ title, type }) => `${title} | ${type}`)).toEqual(expected);
  });

  test("a document loses the model's remarks around it, but not its own rules", () => {
    const document = `# Один\n\n${prose(1200)}\n\n---\n\n## Два\n\nКонец.`;
    expect(resultsOf(`Вот текст:\n\n${document}\n\n---\nСократить?`)[0]?.content).toBe(document);
  });
});

test("CSV keeps rows that begin with dashes, and escaped bars", () => {
  const source = '| **Ключ** | Смысл |\n|:--|--|\n| --help | a \\| b |\n| x;y | "z" |';
  expect(tableToCsv(source)).toBe('Ключ;Смысл\n--help;a | b\n"x;y";"""z"""');
});

describe("series", () => {
  const answer = (id: string, content: string, rest: Partial<Message> = {}) =>
    aMessage({ id, role: "assistant", content, group_id: null, ...rest });
  const versions = (...messages: Message[]) =>
    resultSeries(messages).series.map(({ items }) => items.map(({ msgId, idx }) => msgId + idx).join(" "));

  test("one title joins results of different answers only; failed answers do not count", () => {
    const failed = answer("b", page("Ёлка"), { status: "error" });
    expect(versions(answer("a", `${page("Ёлка")}\n${page("Ёлка")}`), failed, answer("c", page("елка!")))).toEqual([
      "a0",
      "a1 c0",
    ]);
  });

  test("the first result of a requested change joins its series under any title", () => {
    const first = answer("a", page("Кафе «Море»"));
    const content = resultsOfAnswer(first)
      .map((result) => resultEditRequest(result, " ярче "))
      .join();
    expect(content).toBe("Измени «Кафе Море» (страница): ярче");
    const questions = [aMessage({ id: "q", role: "user", content }), aMessage({ id: "r", role: "user", content: "?" })];
    const changed = answer("b", `${page("Бар")}\n${page("Меню")}`, { group_id: "q" });
    expect(versions(first, ...questions, changed)).toEqual(["a0 b0", "b1"]);
  });
});

describe("cards", () => {
  const head = `<!-- ${"-".repeat(200)} -->`;
  const two = `${page("<Одна", head)}\n\n${page("<Одна", `${head}<p>вторая`)}`;

  function cardsOf(content: string, status: Message["status"]) {
    const results = resultsOfAnswer(aMessage({ content, status }));
    const partial = results.find((result) => result.partial);
    const codeBlockHook = resultCardHook(results, partial, (idx) => ({ v: idx + 1, total: 2 }), 1);
    const root = document.createElement("div");
    root.innerHTML = renderMarkdown(content, { codeBlockHook });
    return [...root.querySelectorAll("button")].map((card) => [card.disabled || card.dataset.art, card.textContent]);
  }

  const first = ["0", "СтраницаСтраница · HTML · 1 строка · версия 1Открыть"];
  const second = ["1", "СтраницаСтраница · HTML · 1 строка · версия 2Открыто"];

  test("pages with the same head each open themselves", () => expect(cardsOf(two, "done")).toEqual([first, second]));

  test("only the unclosed block of a streaming answer is being written", () => {
    expect(cardsOf(two.slice(0, -4), "streaming")).toEqual([first, [true, "СтраницаСоздаётся…"]]);
    expect(cardsOf(two.slice(0, -4), "done")).toEqual([first, second]);
  });
});

test.each([
  [" ", ""],
  [page("Сайт"), "Под телефон, Тёмная тема, Объясни"],
  [fenced("python", lines(4, "print(value_of_something)")), "Добавь тесты, Объясни, Найди ошибки"],
  [table(2, 1), "Сделай выводы, Отсортируй, Переведи на английский"],
  [lines(3, "1) пункт"), "Таблицей, Подробнее, Короче"],
  [lines(3, "- a point that is made in English"), "Таблицей, Подробнее, Переведи на русский"],
  [prose(1201), "Короче, Простыми словами, Переведи на английский"],
  [prose(1200), "Подробнее, Приведи пример, Переведи на английский"],
])("follow-ups, case %#", (text, labels) => {
  expect(
    followUpSuggestions(text)
      .map(({ label }) => label)
      .join(", "),
  ).toBe(labels);
});
