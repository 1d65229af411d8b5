import { act, fireEvent, render, screen } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { renderMarkdown } from "@/shared/markdown/renderMarkdown";
import { aMessage, fakeService, fakeStream } from "@/shared/testing";
import { ChatView } from "../ChatView";

vi.mock(import("@/shared/markdown/renderMarkdown"), async (original) => {
  const module = await original();
  return { ...module, renderMarkdown: vi.fn(module.renderMarkdown) };
});

const page = (title: string) => `\`\`\`html\n<!doctype html><title>${title}</title><p>${title}</p>\n\`\`\``;
const question = (id: string, content: string) => aMessage({ id, role: "user", content });
const answer = (id: string, content: string, group_id: string, rest = {}) =>
  aMessage({ id, content, group_id, model_id: "gpt-6.1", ...rest });

/** The streaming answer is drawn as it grows; what counts is whether the others are drawn again. */
const renderedTexts = () =>
  vi
    .mocked(renderMarkdown)
    .mock.calls.map(([text]) => text)
    .filter((text) => !text.startsWith("Вот"));

beforeEach(() => {
  vi.useRealTimers();
  vi.mocked(renderMarkdown).mockClear();
});

test("a streamed batch draws no other message again, and a new version draws only the answer it dates", async () => {
  vi.useFakeTimers();
  const cafe = page("Кафе");
  const plain = "Просто текст";
  const stream = fakeStream();
  const service = fakeService({
    "GET /api/chats/c": {
      messages: [
        question("q1", "Страницу"),
        answer("a1", cafe, "q1"),
        question("q2", "Ещё"),
        answer("a2", plain, "q2"),
      ],
    },
    "POST /api/chat": stream.response,
  });
  render(<ChatView chatId="c" />);
  await act(() => vi.advanceTimersByTimeAsync(0));
  const drawnAtFirst = renderedTexts();
  expect(drawnAtFirst.filter((text) => text === plain)).toHaveLength(1);

  const send = (...events: object[]) =>
    act(async () => {
      stream.send(...events);
      await vi.advanceTimersByTimeAsync(60);
    });
  const composer = screen.getByRole<HTMLTextAreaElement>("textbox");
  fireEvent.change(composer, { target: { value: "Поменяй цвет" } });
  fireEvent.keyDown(composer, { key: "Enter" });
  await act(() => vi.advanceTimersByTimeAsync(0));
  expect(service.sent("POST /api/chat")).toHaveLength(1);
  await send({ e: "chat", chatId: "c", isNew: false, questionId: "q3" }, { e: "start", id: "a3", model: "gpt-6.1" });
  for (const piece of ["Вот ", "новая ", "версия.\n\n"]) await send({ e: "text", id: "a3", t: piece });
  expect(renderedTexts()).toEqual(drawnAtFirst);

  await send({ e: "text", id: "a3", t: page("Кафе") }, { e: "done", id: "a3" });
  const drawnSince = renderedTexts().slice(drawnAtFirst.length);
  expect(drawnSince.filter((text) => text === plain)).toEqual([]);
  expect(drawnSince.filter((text) => text === cafe)).toHaveLength(1);
  const cards = [...document.querySelectorAll(".result-card small")].map(({ textContent }) => textContent);
  expect(cards).toEqual(["Страница · HTML · 1 строка · версия 1", "Страница · HTML · 1 строка · версия 2"]);
});

test("an answer names at most 8 sources, by title, else by host", async () => {
  const sources = [
    { url: "https://www.example.com/a", title: "" },
    { url: "not a url", title: "" },
    ...Array.from({ length: 10 }, (_, n) => ({ url: `https://site${n}.ru/`, title: `Статья ${n}` })),
  ];
  fakeService({ "GET /api/chats/c": { messages: [question("q", "?"), answer("a", "Ответ [1]", "q", { sources })] } });
  render(<ChatView chatId="c" />);
  const buttons = await screen.findAllByRole("button", { name: /^\d/ });
  expect(buttons.map(({ textContent, title }) => `${textContent} ${title}`)).toEqual([
    "1example.com https://www.example.com/a",
    "2not a url not a url",
    ...Array.from({ length: 6 }, (_, n) => `${n + 3}Статья ${n} https://site${n}.ru/`),
  ]);
});
