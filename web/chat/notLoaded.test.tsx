// Every screen of the chat section that loads from the service, refused and unreachable: the user's things are never
// shown as absent, the retry brings them, and a refresh that fails leaves them on show.
import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, expect, test, vi } from "vitest";
import { setOnline } from "@/shared/service";
import { cacheMessages, refreshChats, resetStore, setStore, updateChats } from "@/shared/store";
import { aChat, aMessage, type FakeService, fakeService, reply } from "@/shared/testing";
import { AssistantsView } from "./assistants/AssistantsView";
import { AssistantEditor } from "./assistants/editor/AssistantEditor";
import { AssistantPage } from "./assistants/page/AssistantPage";
import { ChatView } from "./ChatView";
import { ChatHistorySidebar } from "./history/ChatHistorySidebar";
import { NotesView } from "./notes/NotesView";
import { NEW_TASK } from "./tasks/schedule";
import { TasksView } from "./tasks/TasksView";

const ASSISTANT = { id: "as_12345678", name: "Юрист по аренде", avatar: { kind: "letter", v: "Ю", color: "#D4F36B" } };

interface Screen {
  /** The request whose failure is tried. */
  route: string;
  /** Its answer, which holds the user's things. */
  answer: object;
  mount: () => unknown;
  /** One of the user's things. */
  shown: string;
  /** Where it stands, when it is not a text. */
  find?: (shown: string) => HTMLElement[];
  /** What would read as having nothing: an empty state, a welcome or a form for a new item. */
  nothing: (string | RegExp)[];
  /** Asks again after the first answer. */
  refresh?: () => Promise<unknown>;
}

const SCREENS: Record<string, Screen> = {
  "the chat history": {
    route: "GET /api/chats",
    answer: { chats: [aChat({ title: "Ремонт кухни" })] },
    mount() {
      render(
        <ChatHistorySidebar current={null} onOpen={vi.fn()} onNew={vi.fn()} onSearch={vi.fn()} onCommand={vi.fn()} />,
      );
      void refreshChats();
    },
    shown: "Ремонт кухни",
    nothing: ["Здесь появятся ваши разговоры"],
    refresh: refreshChats,
  },
  "a chat": {
    route: "GET /api/chats/c",
    answer: { messages: [aMessage({ id: "q", role: "user", content: "Что нарядить?" })] },
    mount: () => render(<ChatView chatId="c" />),
    shown: "Что нарядить?",
    nothing: [/Спросите что угодно - «Авто»/],
  },
  notes: {
    route: "GET /api/notes",
    answer: { notes: [{ id: "n", title: "Рецепт", content: "Мука и вода", created_at: 0 }] },
    mount: () => render(<NotesView onOpen={vi.fn()} />),
    shown: "Мука и вода",
    nothing: ["Сохраняйте удачные ответы закладкой под ответом", /Нажмите закладку под любым ответом/],
    refresh: () => userEvent.type(screen.getByPlaceholderText("Поиск по заметкам"), "мука"),
  },
  "scheduled tasks": {
    route: "GET /api/tasks",
    answer: { tasks: [{ ...NEW_TASK, id: "t", title: "Утренняя сводка", active: true }] },
    mount: () => render(<TasksView onOpen={vi.fn()} />),
    shown: "Утренняя сводка",
    nothing: ["Пока нет задач"],
    refresh: () => userEvent.click(screen.getByRole("switch")),
  },
  "the catalogue of assistants": {
    route: "GET /api/assistants/catalog",
    answer: { assistants: [ASSISTANT] },
    mount: () => render(<AssistantsView onStart={vi.fn()} />),
    shown: "Юрист по аренде",
    nothing: [/Пока здесь пусто/, /Ничего не нашлось/],
    refresh: () => userEvent.type(screen.getByPlaceholderText(/^Поиск:/), "юрист"),
  },
  "one's own assistants": {
    route: "GET /api/assistants",
    answer: { assistants: [ASSISTANT] },
    mount: () => render(<AssistantsView arg="my" onStart={vi.fn()} />),
    shown: "Юрист по аренде",
    nothing: ["Ассистентов пока нет"],
  },
  "an assistant's page": {
    route: `GET /api/assistants/${ASSISTANT.id}`,
    answer: ASSISTANT,
    mount: () => render(<AssistantPage id={ASSISTANT.id} onStart={vi.fn()} onEdit={vi.fn()} onBack={vi.fn()} />),
    shown: "Юрист по аренде",
    nothing: [],
  },
  "an assistant's editor": {
    route: `GET /api/assistants/${ASSISTANT.id}`,
    answer: { ...ASSISTANT, own: true },
    mount: () => render(<AssistantEditor id={ASSISTANT.id} onChat={vi.fn()} onBack={vi.fn()} />),
    shown: "Юрист по аренде",
    find: (shown) => screen.queryAllByDisplayValue(shown),
    // An empty form would save over the assistant.
    nothing: [/Название/],
  },
};

const FAULTS = {
  "refused (500)": reply(500, { error: "Сбой сервиса" }),
  offline: () => new TypeError("Failed to fetch"),
};

const CASES = Object.entries(SCREENS).flatMap(([name, screen]) =>
  Object.entries(FAULTS).map(([fault, answer]) => [name, fault, screen, answer] as const),
);

let service: FakeService;

beforeEach(async () => {
  await resetStore();
  setStore({ authed: true, me: { user: { id: "u" } } });
  service = fakeService({
    // The catalogue falls back to its public page, which is refused too.
    "GET /assistants": reply(500),
    "PATCH /api/tasks": {},
  });
});

function expectNothingShownAsAbsent({ nothing }: Screen) {
  const text = document.body.textContent ?? "";
  for (const pattern of nothing) expect(text).not.toMatch(pattern);
}

const isShown = ({ shown, find }: Screen) =>
  (find ?? ((text) => screen.queryAllByText(text, { exact: false })))(shown).length > 0;

test.each(CASES)(
  "%s, %s, is not shown as empty, loads on a retry, and keeps it",
  async (_, fault, shownScreen, answer) => {
    service.on(shownScreen.route, answer);
    shownScreen.mount();
    const retry = await screen.findByRole("button", { name: "Повторить" });
    expect(
      screen.getAllByText(fault === "offline" ? /^Нет связи/ : /^(Не открылось|Ассистент не открылся)$/),
    ).not.toEqual([]);
    expectNothingShownAsAbsent(shownScreen);
    expect(isShown(shownScreen)).toBe(false);

    service.on(shownScreen.route, shownScreen.answer);
    await userEvent.click(retry);
    await waitFor(() => expect(isShown(shownScreen)).toBe(true));
    expect(screen.queryByRole("button", { name: "Повторить" })).toBeNull();
    if (!shownScreen.refresh) return;

    service.on(shownScreen.route, answer);
    const asked = service.sent(shownScreen.route).length;
    await shownScreen.refresh();
    await waitFor(() => expect(service.sent(shownScreen.route).length).toBeGreaterThan(asked));
    await screen.findByText(/показано то, что было загружено раньше/);
    expect(isShown(shownScreen)).toBe(true);
    expectNothingShownAsAbsent(shownScreen);
  },
);

test("a chat that is loading has its shape and the listed model; one that fails keeps its cached messages", async () => {
  updateChats(() => [aChat({ id: "c", model_id: "claude-sonnet-5.5" })]);
  await cacheMessages("c", [aMessage({ id: "q", role: "user", content: "Из кэша" })]);
  let answer = (_: object) => {};
  service.on("GET /api/chats/c", () => new Promise((resolve) => (answer = resolve)));
  const { unmount } = render(<ChatView chatId="c" />);
  screen.getByRole("button", { name: /Claude Sonnet/ });
  await screen.findByText("Из кэша");

  answer(reply(500)());
  await screen.findByText(/Не удалось обновить - показано то, что было загружено раньше/);
  screen.getByText("Из кэша");
  expectNothingShownAsAbsent(SCREENS["a chat"] as Screen);
  unmount();

  // With nothing in the cache: neither a blank pane nor the greeting of a new chat, and no model made up.
  updateChats(() => []);
  service.on("GET /api/chats/d", () => new Promise(() => {}));
  render(<ChatView chatId="d" />);
  expect(screen.getAllByRole("status", { name: "Загрузка" })).toHaveLength(2);
  expect(screen.queryByText("Авто")).toBeNull();
  expectNothingShownAsAbsent(SCREENS["a chat"] as Screen);
});

test("a chat that did not load offline is asked for again once the service is back", async () => {
  service.on("GET /api/chats/c", () => new TypeError("Failed to fetch"));
  render(<ChatView chatId="c" />);
  await screen.findByText("Нет связи");
  service.on("GET /api/chats/c", SCREENS["a chat"]?.answer ?? {});
  act(() => setOnline(true));
  await screen.findByText("Что нарядить?");
});

test.each(["the chat history", "notes", "scheduled tasks", "one's own assistants"])(
  "%s answered without a list did not load, and are not shown as none",
  async (name) => {
    const shownScreen = SCREENS[name] as Screen;
    service.on(shownScreen.route, {});
    shownScreen.mount();
    const retry = await screen.findByRole("button", { name: "Повторить" });
    screen.getByText("Не открылось");
    expectNothingShownAsAbsent(shownScreen);

    service.on(shownScreen.route, shownScreen.answer);
    await userEvent.click(retry);
    await waitFor(() => expect(isShown(shownScreen)).toBe(true));
  },
);
