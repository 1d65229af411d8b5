import "@/shared/testing/inApp";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, expect, test } from "vitest";
import {
  aMessage,
  type FakeService,
  fakeBridge,
  fakeService,
  reply,
  type SentRequest,
  streamOf,
} from "@/shared/testing";
import { ChatView } from "./ChatView";

const AGENT = "POST /api/agent";
const files = { count: 2, text: "Два файла", toggle: "Экономить", note: "" };
const mcp = { log: [{ id: "1", name: "find", input: { q: "чай", in: ["почта"] }, status: "ok" }] };

let service: FakeService;

beforeEach(async () => {
  fakeBridge({ agent_browser_tab: { tabs: [], active: null, windowed: false } });
  service = fakeService({
    "GET /api/chats/c": { messages: [aMessage({ content: "Нашёл", params: { mcp } })] },
    "GET /api/agent": ({ url }: SentRequest) => (url.search ? { files } : { hints: { "claude-sonnet-5.5": "Совет" } }),
  });
  render(<ChatView chatId="c" />);
  await screen.findByText('find (q: чай, in: ["почта"])');
  await userEvent.click(screen.getByRole("button", { name: "Агент" }));
  await screen.findByText("Совет");
});

const composer = () => screen.getByPlaceholderText<HTMLTextAreaElement>(/^Поручите задачу/);

test("a task goes out with the stored economy switch, and a refused one returns to the composer", async () => {
  service.on(AGENT, reply(402, { error: "Лимит исчерпан" }));
  await userEvent.click(await screen.findByRole("switch", { name: "Экономить" }));
  await userEvent.type(composer(), "Найди чай{Enter}");
  await screen.findByText("Прервалось с ошибкой");
  expect(service.sent(AGENT)[0]?.body).toMatchObject({ model: "claude-sonnet-5.5", chatId: "c", economy: true });
  expect([composer().value, localStorage.getItem("qorn_agent_economy")]).toEqual(["Найди чай", "1"]);
});

test("the economy switch also answers to its words", async () => {
  await userEvent.click(await screen.findByText("Экономить"));
  expect(screen.getByRole("switch", { name: "Экономить" })).toHaveProperty("ariaChecked", "true");
  expect(localStorage.getItem("qorn_agent_economy")).toBe("1");
});

test("a run that fails before any text shows its error in the answer", async () => {
  const stored = { e: "chat", chatId: "c", isNew: false, questionId: "q" };
  service.on(AGENT, streamOf(stored, { e: "start", id: "a", model: "gpt-6.1" }, { e: "error", message: "Сайт упал" }));
  await userEvent.type(composer(), "Найди чай{Enter}");
  await screen.findByText(/Сайт упал/);
  expect(composer().value).toBe("");
});
