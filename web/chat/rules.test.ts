import { expect, test } from "vitest";
import type { MediaItem, Message } from "@/shared/service";
import { aMessage } from "@/shared/testing";
import { parseCompactCommand, suggestsCompact } from "./compaction/command";
import { compactNoticeText } from "./compaction/noticeText";
import { placeholderFor } from "./composer/placeholder";
import { snippetMatch } from "./focus/focusHit";
import { quoteForInput } from "./selection/quote";
import { canMerge, groupMessages } from "./thread/groups";
import { mediaFileName } from "./thread/mediaFileName";

const question = (id: string) => aMessage({ id, role: "user" });
const answer = (id: string, values: Partial<Message> = {}) => aMessage({ id, content: "Ответ", ...values });

test("an answer joins its question, else the last group that is no compaction, else stands alone", () => {
  const groups = groupMessages([
    answer("early"),
    question("q1"),
    question("q2"),
    answer("notice", { params: { compact: true } }),
    answer("again", { group_id: "q1" }),
    answer("stray", { group_id: "gone" }),
    question("q3"),
  ]);
  expect(groups.map(({ key, answers, compacted }) => [key, answers.map(({ id }) => id), compacted])).toEqual([
    ["early", ["early"], true],
    ["q1", ["again"], true],
    ["q2", ["stray"], true],
    ["notice", [], false],
    ["q3", [], false],
  ]);
});

test.each<[string, Partial<Message>, boolean]>([
  ["is done", {}, true],
  ["has failed", { status: "error" }, false],
  ["is empty", { content: "" }, false],
  ["is already a merge", { params: { merged: true } }, false],
])("merging, when the third answer %s", (_, third, expected) => {
  const groups = groupMessages([question("q"), answer("a"), answer("b"), answer("c", third)]);
  expect(groups.map(canMerge)).toEqual([expected]);
});

test.each([
  [" /compact ", ""],
  ["/СЖАТЬ  оставь цифры\nи даты ", "оставь цифры\nи даты"],
  ["/compaction", undefined],
  ["что делает /compact", undefined],
])("the command in %j", (text, instructions) => {
  expect(parseCompactCommand(text)?.instructions).toBe(instructions);
});

test("the slash menu follows the command's first letters", () => {
  expect(["", "/", "/C", "/compact", "/compact ", "/x"].filter(suggestsCompact)).toEqual(["/", "/C", "/compact"]);
});

test.each([
  [{ count: 21, tokensBefore: 48_760, tokensAfter: 1234 }, "21 сообщение → резюме (≈1 200 токенов вместо ≈48 800)"],
  [{ count: 2, tokensBefore: 456, tokensAfter: 4 }, "2 сообщения → резюме (≈4 токена вместо ≈460)"],
  [{ tokensBefore: 456 }, "0 сообщений → резюме"],
])("the notice for %j", (params, text) => {
  expect(compactNoticeText(params)).toBe(`Контекст сжат: ${text}`);
});

test("a comparison tells how many models the question goes to", () => {
  const setup = { chatId: null, seed: {}, code: false };
  expect([1, 2, 21].map((count) => placeholderFor(setup, count, true))).toEqual([
    "Вопрос уйдёт 1 модели сразу",
    "Вопрос уйдёт 2 моделям сразу",
    "Вопрос уйдёт 21 модели сразу",
  ]);
});

test("a quote marks every line, and a long one is cut", () => {
  expect(quoteForInput(" раз\n\n\n\nдва\n \nтри ")).toBe("> раз\n>\n> два\n>\n> три");
  expect(quoteForInput("я".repeat(2000))).toBe(`> ${"я".repeat(1500)}…`);
});

test("a snippet gives the words that matched", () => {
  expect([{ text: "про ёлку и шар", at: 4, len: 4 }, null].map(snippetMatch)).toEqual(["ёлку", ""]);
});

test.each<[MediaItem, RegExp]>([
  [{ type: "image", url: "/a.jpg", title: "Кот: кто он?" }, /^Кот кто он\.png$/],
  [{ type: "audio", url: "/a.wav?sign=1", title: "../Песня" }, /^Песня\.wav$/],
  [{ type: "image", url: "/a.png", title: "..." }, /^qorn-\d+\.png$/],
  [{ type: "audio", url: "/a.wave" }, /^qorn-\d+\.mp3$/],
  [{ type: "video", url: "/a.webm" }, /^qorn-\d+\.mp4$/],
])("the file name of %j", (item, name) => {
  expect(mediaFileName(item)).toMatch(name);
});
