import "@/shared/testing/inApp";
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import type { Quota } from "@/shared/service";
import { setStore } from "@/shared/store";
import { collectEvents, fakeBridge, fakeService, reply } from "@/shared/testing";
import { QuotaList } from "./account/QuotaList";
import { SettingsDialog } from "./SettingsDialog";

const ME = { user: { id: "u", email: "anna@example.com" } };
const keys = (accel: string) => ({ accel, label: accel, default: accel, active: true });
const TABLE = { quick: keys("Alt+Q"), screen: keys("Alt+S"), dictate: keys("Alt+D") };

const click = async (name: string) => userEvent.click(await screen.findByRole("button", { name }));

function open(routes: Parameters<typeof fakeService>[0] = {}, answers: Parameters<typeof fakeBridge>[0] = {}) {
  const bridge = fakeBridge({ shortcuts_get: TABLE, shortcut_set: TABLE, ...answers });
  const service = fakeService({ "GET /api/me": ME, "GET /api/assistants": {}, ...routes });
  setStore({ authed: true, me: ME });
  const onClose = vi.fn();
  const view = render(<SettingsDialog onClose={onClose} onLogout={vi.fn()} onUpgrade={vi.fn()} />);
  return { bridge, service, onClose, view };
}

test.each<[Partial<Quota>[], string[]]>([
  [[{ limit: 9 }, { trial: true, left: 3, limit: 10 }], ["Бесплатные запросы на любые модели3 из 10 (30)"]],
  [
    [{ bucket: "fast", pool: true, limit: 9, pct: 12 }, { bucket: "top", pool: true, limit: 9 }, { bucket: "premium" }],
    ["Текстовые моделииспользовано 12%"],
  ],
  [[{ bucket: "top", left: 1500.9, limit: 2000, unlimited: true }], ["Топ-модели1\u00a0500 из 2\u00a0000 сегодня"]],
  [
    [
      { bucket: "media", left: 75, limit: 100, packLeft: 5, packTotal: 50 },
      { bucket: "voice", left: 9, packLeft: 7 },
    ],
    ["Кредиты на медиа75 из 150 (50)", "voice9 из 7 (100)"],
  ],
])("quota rows %#", (quotas, rows) => {
  render(<QuotaList quotas={quotas.map((quota) => ({ bucket: "fast", left: 0, limit: 0, ...quota }))} />);
  const shown = screen.getAllByRole("listitem").map((row) => {
    const filled = row.querySelector("[role=progressbar]")?.getAttribute("aria-valuenow");
    return filled ? `${row.textContent} (${filled})` : row.textContent;
  });
  expect(shown).toEqual(rows);
});

test("the invitation can be loaded again, and is shared through Telegram where there is no share sheet", async () => {
  const { service, bridge } = open({ "GET /api/assistants": reply(500, {}) });
  await screen.findByText("Не удалось загрузить ссылку.");
  service.on("GET /api/assistants", { ref: null });
  await click("Повторить");
  await screen.findByDisplayValue("Ссылка появится после регистрации");
  expect(screen.getByRole("button", { name: "Поделиться" })).toHaveProperty("disabled", true);

  service.on("GET /api/assistants", { ref: "a&b", inviteBonus: 21 });
  await click("Приложение");
  await click("Аккаунт и тариф");
  const field = await screen.findByDisplayValue(/\/r\/a&b$/);
  // A narrow row cuts the field under an ellipsis, and the whole link shows as its tooltip.
  expect(field.title).toBe((field as HTMLInputElement).value);
  screen.getByText(/^Друг сразу при регистрации получит 21 кредит на картинки/);
  await click("Поделиться");
  const address = new URL(String(bridge.calls("plugin:opener|open_url")[0]?.url));
  expect([address.pathname, address.searchParams.get("url")]).toEqual(["/share/url", expect.stringMatching(/a&b$/)]);
});

test("a memory that failed to load cannot be saved over, and loads when the tab is shown again", async () => {
  const toasts = collectEvents("toast");
  const { service } = open({ "GET /api/settings": reply(500, {}), "PUT /api/memory/suggest": reply(500, {}) });
  await click("Память");
  await click("Повторить");
  await waitFor(() => expect(service.sent("GET /api/settings")).toHaveLength(2));
  await screen.findByRole("button", { name: "Повторить" });
  expect([screen.queryByRole("textbox"), screen.queryByRole("button", { name: "Сохранить" }), toasts]).toEqual([
    null,
    null,
    [],
  ]);

  service.on("GET /api/settings", { memory: "Я врач" });
  await click("Приложение");
  await click("Память");
  await userEvent.type(await screen.findByDisplayValue("Я врач"), "!");
  await click("Приложение");
  await click("Память");
  expect(screen.getByRole("textbox")).toHaveProperty("value", "Я врач!");

  const suggests = screen.getByRole("switch", { name: /^Предлагать запомнить/ });
  await userEvent.click(suggests);
  await waitFor(() => expect(toasts).toHaveLength(1));
  expect(suggests.getAttribute("aria-checked")).toBe("true");
});

const press = (init: KeyboardEventInit) => fireEvent.keyDown(document.body, init);

test.each<[string, (view: { unmount(): void }) => unknown, object[]]>([
  ["a combination", () => press({ code: "F5" }), [{ kind: "quick", accel: "F5" }]],
  ["Escape", () => press({ key: "Escape" }), []],
  ["a second click", () => click("Нажмите сочетание… (Esc - отмена)"), []],
  ["another tab", () => click("Аккаунт и тариф"), []],
  ["another program", () => fireEvent.blur(window), []],
  ["closing", (view) => view.unmount(), []],
])("%s ends a capture and resumes the shortcuts", async (_, leave, sent) => {
  const { bridge, onClose, view } = open();
  const isPaused = () => bridge.calls("shortcuts_pause").at(-1)?.paused;
  await click("Приложение");
  await click("Alt+Q");
  for (const ignored of [{ code: "KeyA" }, { code: "ShiftLeft", shiftKey: true }, { key: "Escape", shiftKey: true }])
    expect(press(ignored)).toBe(false);
  expect(isPaused()).toBe(true);

  await leave(view);
  await waitFor(() => expect(bridge.calls("shortcut_set")).toEqual(sent));
  expect(isPaused()).toBe(false);
  expect(onClose).not.toHaveBeenCalled();
});

test("a row offers what its shortcut lacks, and a refusal keeps the keys shown", async () => {
  const { bridge } = open();
  const table = {
    quick: { accel: "Alt+Q", label: "Alt+Q", default: "Alt+Пробел", active: true },
    screen: { accel: "", label: "", default: "Alt+Shift+Пробел", active: false },
    dictate: { accel: "Alt+Shift+D", label: "Alt+Shift+D", default: "Alt+Shift+D", active: true },
  };
  bridge.on("shortcuts_get", table);
  const rows = () =>
    [...document.querySelectorAll(".sc-row")].map((row) =>
      [...row.querySelectorAll("button")].map((button) => button.textContent),
    );
  await click("Приложение");
  await screen.findByText("Alt+Q");
  expect(rows()).toEqual([
    ["Alt+Q", "По умолчанию"],
    ["Выключено", "По умолчанию"],
    ["Alt+Shift+D", "Выключить"],
  ]);

  bridge.on("shortcut_set", new Error("Это сочетание уже занято другим действием Тевло"));
  await click("Alt+Shift+D");
  press({ code: "KeyQ", altKey: true });
  await screen.findByText("Это сочетание уже занято другим действием Тевло");
  expect(rows()[2]).toEqual(["Alt+Shift+D", "Выключить"]);

  bridge.on("shortcut_set", { ...table, quick: { ...table.quick, accel: "Alt+Space", label: "Alt+Пробел" } });
  await userEvent.click(screen.getAllByRole("button", { name: "По умолчанию" })[0] as HTMLElement);
  await waitFor(() => expect(rows()[0]).toEqual(["Alt+Пробел"]));
  expect(screen.queryByText("Это сочетание уже занято другим действием Тевло")).toBeNull();
  expect(bridge.calls("shortcut_set")).toEqual([
    { kind: "dictate", accel: "Alt+Q" },
    { kind: "quick", accel: null },
  ]);
});

test("keys that another program holds are shown as the user's and said to be taken, and only off reads Выключено", async () => {
  const { bridge } = open();
  bridge.on("shortcuts_get", {
    quick: { accel: "Alt+Q", label: "Alt+Q", default: "Alt+Пробел", active: false },
    screen: { accel: "", label: "", default: "Alt+Shift+Пробел", active: false },
    dictate: keys("Alt+D"),
  });
  await click("Приложение");
  await screen.findByText("Alt+Q");
  const notes = () =>
    [...document.querySelectorAll(".sc-row")].map((row) => row.querySelector(".sc-held")?.textContent);
  expect(notes()).toEqual(["Занято системой или другой программой", undefined, undefined]);
  expect(screen.getAllByText("Выключено")).toHaveLength(1);

  // Freed meanwhile, they are taken when the shortcuts resume.
  bridge.on("shortcuts_get", { ...TABLE, quick: { accel: "Alt+Q", label: "⌥ Q", default: "⌥ Пробел", active: true } });
  await userEvent.click(screen.getAllByTitle("Нажмите и затем новое сочетание")[0] as HTMLElement);
  press({ key: "Escape" });
  await waitFor(() => expect(notes()).toEqual([undefined, undefined, undefined]));
});

test("launch at login that cannot be switched goes back and says why", async () => {
  const toasts = collectEvents("toast");
  const { bridge } = open(
    {},
    {
      "plugin:autostart|is_enabled": true,
      "plugin:autostart|disable": new Error("Нет доступа к папке автозапуска"),
    },
  );
  await click("Приложение");
  const toggle = await screen.findByRole("switch", { name: /^Открывать Тевло при входе/ });
  await waitFor(() => expect(toggle.getAttribute("aria-checked")).toBe("true"));

  await userEvent.click(toggle);
  await waitFor(() => expect(toasts).toHaveLength(1));
  expect(toggle.getAttribute("aria-checked")).toBe("true");
  expect(bridge.calls("plugin:autostart|disable")).toHaveLength(1);
});
