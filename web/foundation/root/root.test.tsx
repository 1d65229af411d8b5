import "@/shared/testing/inApp";
import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, expect, test, vi } from "vitest";
import { setOnline } from "@/shared/service";
import { keepUnsentQuestion, setStore, trackPending, updateChats } from "@/shared/store";
import { aChat, fakeBridge, fakeService } from "@/shared/testing";
import { ViewHeader } from "@/shared/ui";
import { AppRoot } from "./AppRoot";
import type { Screens } from "./screens";
import { restoreSession } from "./session";

vi.mock("@/chat", () => ({ ChatView: () => null, ChatHistorySidebar: () => null }));
vi.mock("@/settings", () => ({ UpdateBanner: () => null }));
vi.mock("./screens", () => ({
  SCREENS: {
    chat: ({ view, onCreated }) => (
      <input aria-label={view.id ?? "новый"} defaultValue={view.seed?.prefill} onBlur={() => onCreated("made")} />
    ),
    studio: () => <input aria-label="Промпт" ref={(field) => field?.focus()} />,
    media: () => <button type="button">Открыть</button>,
    projects: () => <ViewHeader title="Мои проекты" />,
    notes: () => {
      throw new Error("сломано");
    },
  } satisfies Partial<Screens>,
}));

const me = { user: { id: "u", email: "anna@example.test", guest: true } };

function start({ token = "token" as string | null, search = "" } = {}) {
  history.replaceState(null, "", `/${search}`);
  const bridge = fakeBridge({ token_get: token });
  bridge.stored.set("me", me).set("chats", [aChat({ title: "" })]);
  render(<AppRoot restored={restoreSession()} />);
  return bridge;
}

const findRail = () => screen.findByRole("navigation", { name: "Разделы" });
const click = (name: string, role = "button") => userEvent.click(screen.getByRole(role, { name }));

beforeEach(() => {
  vi.stubGlobal("matchMedia", () => new EventTarget());
  fakeService({ "GET /api/me": me });
  setOnline(true);
  setStore({ authed: null, me: null, chats: [] });
});

test("without a token the cache is emptied and the service is not asked who we are", async () => {
  const service = fakeService();
  const bridge = start({ token: null });
  await screen.findByText("Яндекс ID");
  await vi.waitFor(() => expect(bridge.stored.has("me")).toBe(false));
  expect(service.sent("GET /api/me")).toEqual([]);
});

test("offline, the cached user shows under the banner", async () => {
  vi.stubGlobal("fetch", () => Promise.reject(new TypeError("offline")));
  start();
  await screen.findByText("Нет связи");
  const account = screen.getByRole<HTMLElement>("button", { name: "Настройки и аккаунт" });
  expect([account.textContent, account.title]).toEqual(["A", "Гость\nНастройки и аккаунт · Ctrl+,"]);
});

test.each([true, false])(
  "the end of the session (expired: %s) shows sign-in, with a note if it expired",
  async (expired) => {
    const bridge = start();
    await findRail();
    act(() => bridge.emit("session-ended", { expired }));
    await screen.findByText("Яндекс ID");
    expect(screen.queryByText(/^Сессия закончилась/) !== null).toBe(expired);
  },
);

test.each([
  ["the same user", "u", "Вопрос", true],
  ["another user", "boris", "", false],
])("after an expired session, %s signing in again finds what was not sent: %j", async (_, id, composed, kept) => {
  const bridge = start();
  await findRail();
  localStorage.setItem("qorn_drafts_c1", "{}");
  act(() => bridge.emit("session-ended", { expired: true }));
  await screen.findByText("Яндекс ID");
  // As the chat view does when it goes.
  keepUnsentQuestion({ text: "Вопрос", attachments: [], private: false });

  fakeService({
    "POST /api/auth/code": { devCode: "123456" },
    "POST /api/auth/verify": {},
    "GET /api/auth/token": { token: "next", user: { id } },
    "GET /api/me": { user: { id } },
  });
  await userEvent.type(screen.getByLabelText("Почта"), "a@b.ru{Enter}");
  await userEvent.type(await screen.findByLabelText("Код из письма"), "{Enter}");
  expect((await screen.findByLabelText<HTMLInputElement>("новый")).value).toBe(composed);
  expect(localStorage.getItem("qorn_drafts_c1") !== null).toBe(kept);
});

test("the first chat keeps its draft when it gets an id", async () => {
  start();
  await userEvent.type(await screen.findByLabelText("новый"), "черновик{Tab}");
  expect(screen.getByLabelText<HTMLInputElement>("made").value).toBe("черновик");
});

test("a crash stays in its screen", async () => {
  vi.spyOn(console, "error").mockImplementation(() => {});
  start();
  await findRail();
  await click("Проекты");
  await click("Заметки", "tab");
  expect(screen.getByRole("alert").textContent).toContain("Экран споткнулся");
  await click("Чат");
  expect(screen.queryByRole("alert")).toBeNull();
});

// By case: what holds the focus, the keys that open another section, its screen's name, and what then holds the focus.
test.each([
  [
    "the old screen's field, removed with it, hands the focus to the new screen",
    "новый",
    "{Control>}8{/Control}",
    "Проекты",
    ["main", "Проекты"],
  ],
  [
    "a field that the new screen focuses keeps the focus",
    "новый",
    "{Control>}2{/Control}",
    "Картинки",
    ["textbox", "Промпт"],
  ],
  [
    "the rail keeps the focus that opened a section from it",
    "Медиатека",
    "{Enter}",
    "Медиатека",
    ["button", "Медиатека"],
  ],
] as const)("%s", async (_, before, keys, shown, [role, name]) => {
  start();
  await findRail();
  // The first screen of the window is not an arrival.
  expect(document.activeElement).toBe(document.body);
  (await screen.findByLabelText(before, { selector: "input, button" })).focus();
  await userEvent.keyboard(keys);
  await screen.findByRole("main", { name: shown });
  await vi.waitFor(() => expect(document.activeElement).toBe(screen.getByRole(role, { name })));
});

test("running generations are counted on the rail and on the application's icon", async () => {
  const bridge = start();
  await findRail();
  for (let id = 0; id < 12; id++) trackPending(String(id));
  expect((await screen.findByTitle("Идёт генераций: 12")).textContent).toBe("9+");
  expect(bridge.calls("set_work_progress").at(-1)).toEqual({ count: 12 });
});

test("a chat window is titled after its chat", async () => {
  start({ search: "?chat=chat-1" });
  await act(() => vi.waitFor(() => expect(document.title).toBe("Тевло - чат")));
  await act(async () => updateChats(() => [aChat({ title: "План" })]));
  expect(document.title).toBe("План - Тевло");
});

test("a chat window without a session points to the main one and leaves the cache alone", async () => {
  const bridge = start({ token: null, search: "?chat=chat-1" });
  await screen.findByText(/^Войдите в основном окне/);
  expect(bridge.stored.has("me")).toBe(true);
});
