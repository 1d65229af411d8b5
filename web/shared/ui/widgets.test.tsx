import { act, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { popupMenu } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { setOnline } from "@/shared/service";
import {
  ErrorBoundary,
  FallbackMenu,
  Field,
  Modal,
  OfflineBanner,
  promptDialog,
  Segmented,
  SubNavContext,
  SubTabs,
  Toast,
  ViewHeader,
} from ".";

const pass = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));

test("a second toast replaces the first, in the user's words, and gets its own full time", async () => {
  vi.useFakeTimers();
  render(<Toast />);
  act(() => toast("Сохранено"));
  await pass(1000);
  act(() => toast(new Error("ENOSPC")));
  await pass(3799);
  expect(screen.getByRole("status").textContent).toBe("На диске не хватает места");
  await pass(1);
  expect(screen.queryByRole("status")).toBeNull();
});

test("the offline banner outlasts a gateway failure, then goes, refreshes and stops probing", async () => {
  vi.useFakeTimers();
  let status = 502;
  const fetch = vi.fn(async (_url: string) => new Response("{}", { status }));
  vi.stubGlobal("fetch", fetch);
  setOnline(false);
  render(<OfflineBanner />);
  await pass(8000);
  expect(screen.getByRole("status").textContent).toContain("Нет связи");
  status = 404;
  await pass(8000);
  await pass(60_000);
  expect(screen.queryByRole("status")).toBeNull();
  expect(fetch.mock.calls.map(([url]) => url)).toEqual(["/api/health", "/api/health", "/api/me", "/api/chats"]);
});

test("the offline banner goes and refreshes once when any request reaches the service again", async () => {
  vi.useFakeTimers();
  const fetch = vi.fn(async (_url: string) => new Response("{}"));
  vi.stubGlobal("fetch", fetch);
  setOnline(false);
  render(<OfflineBanner />);
  act(() => setOnline(true));
  await pass(60_000);
  expect(screen.queryByRole("status")).toBeNull();
  expect(fetch.mock.calls.map(([url]) => url)).toEqual(["/api/me", "/api/chats"]);
});

// The state follows every reply but a gateway's failure, so only 502, 504 and silence keep the banner.
test.each([
  [502, true],
  [504, true],
  [503, false],
  [404, false],
])("after a probe answered %i, the offline banner stays: %s", async (status, stays) => {
  vi.useFakeTimers();
  const probe = async () => new Response("{}", { status });
  vi.stubGlobal("fetch", probe);
  setOnline(false);
  render(<OfflineBanner />);
  await pass(8000);
  expect(screen.queryByRole("status") !== null).toBe(stays);
});

test.each([
  ["Новое{Enter}", "Новое"],
  ["Новое{Escape}", null],
])("typing %s over a prompt's text answers %j and leaves the dialog under it open", async (keys, expected) => {
  const onClose = vi.fn();
  render(
    <Modal label="Настройки" onClose={onClose}>
      текст
    </Modal>,
  );
  const answer = promptDialog("Название", { value: "Старое" });
  const input = await screen.findByRole("textbox", { name: "Название" });
  await vi.waitFor(() => expect(document.activeElement).toBe(input));
  await userEvent.keyboard(keys);
  expect(await answer).toBe(expected);
  expect(screen.queryByRole("textbox")).toBeNull();
  expect(onClose).not.toHaveBeenCalled();
});

test("a modal keeps the focus, closes on its backdrop alone and gives the focus back", async () => {
  render(<button type="button">Открыть</button>);
  await userEvent.tab();
  const onClose = vi.fn();
  const { unmount } = render(
    <Modal label="Герой" title="Герой" onClose={onClose}>
      <input />
    </Modal>,
  );
  await userEvent.keyboard("{Tab}{Tab}{Tab}");
  expect(document.activeElement).toBe(screen.getByRole("button", { name: "Закрыть" }));
  await userEvent.tab({ shift: true });
  expect(document.activeElement).toBe(screen.getByRole("textbox"));

  const dialog = screen.getByRole("dialog");
  fireEvent.mouseDown(dialog);
  fireEvent.mouseDown(dialog.parentElement ?? dialog);
  expect(onClose).toHaveBeenCalledOnce();
  unmount();
  expect(document.activeElement?.textContent).toBe("Открыть");
});

test("Shift+Tab as WebKitGTK names it wraps round a dialog as well", () => {
  render(
    <Modal label="Герой" title="Герой" onClose={() => {}}>
      <input />
    </Modal>,
  );
  const close = screen.getByRole("button", { name: "Закрыть" });
  close.focus();
  // The toolkit's key symbol for Shift+Tab has no name in the page; only the key's code says Tab.
  fireEvent.keyDown(close, { key: "Unidentified", code: "Tab", shiftKey: true });
  expect(document.activeElement).toBe(screen.getByRole("textbox"));
});

test.each([
  ["the chosen item", "b", [], "Б"],
  ["the first that can be chosen, when the chosen one cannot", "a", ["a"], "Б"],
  ["the first that can be chosen, when none is chosen", "x", [], "А"],
])("a choice is one stop of Tab: %s", async (_, value, disabled, stop) => {
  const onChange = vi.fn();
  const items = [
    ["a", "А"],
    ["b", "Б"],
    ["c", "В"],
  ].map(([item, text]) => [item, text, { disabled: disabled.includes(item ?? "") }] as const);
  render(
    <>
      <Segmented label="Буква" value={value} items={items} onChange={onChange} />
      <button type="button">Дальше</button>
    </>,
  );
  await userEvent.tab();
  expect(document.activeElement?.textContent).toBe(stop);
  await userEvent.keyboard("{ArrowRight}");
  const next = items[items.findIndex(([, text]) => text === stop) + 1]?.[0];
  expect(onChange).toHaveBeenLastCalledWith(next);
  await userEvent.tab();
  expect(document.activeElement?.textContent).toBe("Дальше");
});

test("a row of choices too wide for its room becomes a list of the same choices, and a row again once it fits", async () => {
  // jsdom lays nothing out: the row wants 300 px and has `room`.
  let room = 200;
  vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockReturnValue(300);
  vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockImplementation(() => room);
  const onChange = vi.fn();
  const items = [
    [false, "Кисть"],
    [true, <b key="icon">⌫</b>, { text: "Ластик", title: "Стереть" }],
  ] as const;
  const view = render(<Segmented<boolean> label="Инструмент" value={false} items={items} onChange={onChange} />);

  const list = screen.getByRole("combobox", { name: "Инструмент" });
  expect([...list.querySelectorAll("option")].map((option) => option.textContent)).toEqual(["Кисть", "Ластик"]);
  expect(screen.queryByRole("radio")).toBeNull();
  await userEvent.selectOptions(list, "Ластик");
  expect(onChange).toHaveBeenCalledExactlyOnceWith(true);

  room = 300;
  view.rerender(<Segmented<boolean> label="Инструмент" value={true} items={items} onChange={onChange} />);
  expect(screen.queryByRole("combobox")).toBeNull();
  expect(screen.getByRole("radio", { checked: true }).textContent).toBe("⌫");
  vi.restoreAllMocks();
});

test("a list that stands in for a row of choices in a field is named by the field's label", () => {
  vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockReturnValue(300);
  vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(200);
  const items = [
    ["a", "Физлицо"],
    ["b", "Организация"],
  ] as const;
  render(
    <Field label="Владелец">
      <Segmented value="a" items={items} onChange={() => {}} />
    </Field>,
  );
  expect(screen.getByRole("combobox", { name: "Владелец" })).toBeTruthy();
  vi.restoreAllMocks();
});

test("the browser's menu survives the click that opened it and closes on a pick", async () => {
  const onPick = vi.fn();
  render(
    <button type="button" onClick={() => popupMenu(["-", { id: "delete", text: "Удалить" }], onPick)}>
      Меню
    </button>,
  );
  render(<FallbackMenu />);
  await userEvent.click(screen.getByText("Меню"));
  await userEvent.click(await screen.findByRole("menuitem"));
  expect(onPick).toHaveBeenCalledExactlyOnceWith("delete");
  expect(screen.queryByRole("menu")).toBeNull();
});

test("the browser's menu takes the focus from its opener, moves by arrows and gives it back on Escape", async () => {
  render(
    <button type="button" onClick={() => popupMenu([{ id: "rename", text: "Переименовать" }], vi.fn())}>
      Меню
    </button>,
  );
  render(<FallbackMenu />);
  await userEvent.tab();
  await userEvent.keyboard("{Enter}");
  await vi.waitFor(() => expect(document.activeElement).toBe(screen.getByRole("menu")));
  await userEvent.keyboard("{ArrowDown}");
  expect(document.activeElement).toBe(screen.getByRole("menuitem"));
  await userEvent.keyboard("{Escape}");
  expect(screen.queryByRole("menu")).toBeNull();
  expect(document.activeElement?.textContent).toBe("Меню");
});

test("a header shows the section's tabs unless it is nested", () => {
  render(
    <SubNavContext value="вкладки">
      <ViewHeader title="Заметки" />
      <ViewHeader title="Проект" nested />
    </SubNavContext>,
  );
  expect(screen.getAllByRole("banner").map((bar) => bar.textContent)).toEqual(["вкладки", "Проект"]);
});

test("a section's tabs are one stop of Tab, and an arrow moves without opening, as a tab may lead outside", async () => {
  const onPick = vi.fn();
  const tabs = [
    { id: "notes", t: "Заметки" },
    { id: "tasks", t: "Задачи" },
    { id: "site", t: "На сайте", ext: true },
  ];
  render(
    <>
      <SubTabs label="Проекты" tabs={tabs} current="tasks" onPick={onPick} />
      <button type="button">Дальше</button>
    </>,
  );
  await userEvent.tab();
  expect(document.activeElement?.textContent).toBe("Задачи");
  await userEvent.keyboard("{ArrowRight}");
  expect(document.activeElement?.textContent).toBe("На сайте");
  expect(onPick).not.toHaveBeenCalled();
  await userEvent.keyboard("{Enter}");
  expect(onPick).toHaveBeenCalledExactlyOnceWith("site");
  await userEvent.tab();
  expect(document.activeElement?.textContent).toBe("Дальше");
});

function Fragile({ state }: { state: { error: Error | null } }) {
  if (state.error) throw state.error;
  return "цел";
}

test("a crash is logged, its report is cut only in the log, and the screen can be rebuilt", async () => {
  const user = userEvent.setup();
  const log = vi.spyOn(console, "error").mockImplementation(() => {});
  const stack = "кадр\n".repeat(5000);
  const state: { error: Error | null } = { error: Object.assign(new Error("сломано"), { stack }) };
  render(
    <ErrorBoundary scope="notes">
      <Fragile state={state} />
    </ErrorBoundary>,
  );
  expect(log).toHaveBeenCalledWith("[crash:notes] сломано");

  await user.click(screen.getByText("Отправить отчёт"));
  await screen.findByText("Отчёт записан и скопирован");
  expect(log.mock.lastCall?.[0]).toMatch(/^\[crash-report\] (?=Экран: notes \| ).{8000}$/);
  expect(await navigator.clipboard.readText()).toContain(`Ошибка: сломано\n${stack}`);

  state.error = null;
  await user.click(screen.getByText("Перезагрузить экран"));
  expect(document.body.textContent).toBe("цел");
});
