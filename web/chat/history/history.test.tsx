import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import type { Chat } from "@/shared/service";
import { getStore, setStore } from "@/shared/store";
import { aChat, collectEvents, fakeService, reply } from "@/shared/testing";
import { ChatHistorySidebar } from "./ChatHistorySidebar";
import { groupByAge } from "./groups";

const numbered = (length: number) => Array.from({ length }, (_, n) => aChat({ id: `${n}`, title: `Чат ${n}` }));

function show(chats: Chat[]) {
  setStore({ chats });
  const onNew = vi.fn();
  const menus = collectEvents("fake-menu");
  render(<ChatHistorySidebar current="0" onNew={onNew} onOpen={vi.fn()} onSearch={vi.fn()} onCommand={vi.fn()} />);
  function pick(title: string, action: string) {
    fireEvent.contextMenu(screen.getByText(title));
    act(() => void menus.at(-1)?.onPick(action));
  }
  return { onNew, pick };
}

test("ages are counted from local midnight", () => {
  const at = (day: number, minute = 0) => new Date(2026, 0, day, 0, minute).getTime();
  const chats = [at(31), at(31, -1), at(30), at(24), at(1), at(1, -1)].map((updated_at) => aChat({ updated_at }));
  const groups = groupByAge(chats, at(31, 600)).map(({ label, chats }) => `${label}: ${chats.length}`);
  expect(groups).toEqual(["Сегодня: 1", "Вчера: 2", "7 дней: 1", "30 дней: 1", "Раньше: 1"]);
});

test("unpinned chats come 80 at a time", () => {
  show([aChat({ pinned: 1 }), ...numbered(200)]);
  fireEvent.click(screen.getByText("Показать ещё (120)"));
  expect(screen.getAllByText(/^Чат \d/)).toHaveLength(160);
});

test.each(["{Backspace}  {Enter}", "Другое{Escape}"])("renaming with %s sends nothing", async (keys) => {
  const service = fakeService();
  show(numbered(1)).pick("Чат 0", "rename");
  await userEvent.keyboard(keys);
  screen.getByText("Чат 0");
  expect(service.sent()).toEqual([]);
});

test("a refused pin gives way to the service's list, and a change made offline is taken back", async () => {
  const service = fakeService({ "PATCH /api/chats/0": reply(500), "GET /api/chats": { chats: numbered(2) } });
  const { pick } = show(numbered(1));
  pick("Чат 0", "pin");
  screen.getByText("Закреплённые");
  await waitFor(() => expect(getStore().chats).toEqual(numbered(2)));

  for (const route of ["POST /api/chats", "GET /api/chats"]) service.on(route, new TypeError());
  vi.stubGlobal("confirm", () => true);
  pick("Чат 1", "delete");
  await waitFor(() => expect(service.sent("GET /api/chats")).toHaveLength(2));
  expect(getStore().chats).toEqual(numbered(2));
});

test("deleting a selection with the open chat starts a new one and leaves the mode", async () => {
  const service = fakeService({ "POST /api/chats": {} });
  const confirm = vi.fn(() => true);
  vi.stubGlobal("confirm", confirm);
  const { onNew, pick } = show(numbered(3));
  pick("Чат 2", "select");
  await userEvent.click(screen.getByText("Чат 0"));
  await userEvent.click(screen.getByText("Удалить"));
  expect(confirm).toHaveBeenCalledWith("Удалить чатов: 2?");
  expect(service.sent()[0]?.body).toEqual({ action: "delete", ids: ["2", "0"] });
  expect(onNew).toHaveBeenCalledOnce();
  expect(screen.queryByText("Готово")).toBeNull();
});
