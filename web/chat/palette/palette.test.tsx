import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { refreshChats, setStore } from "@/shared/store";
import { aChat, fakeService, reply } from "@/shared/testing";
import { CommandPalette } from "./CommandPalette";

const rows = () => screen.getAllByRole("option").map((row) => row.textContent);
const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const type = (value: string) => fireEvent.change(screen.getByRole("combobox"), { target: { value } });
const press = (...keys: string[]) => keys.map((key) => fireEvent.keyDown(screen.getByRole("combobox"), { key }));

function open() {
  Element.prototype.scrollIntoView = vi.fn();
  vi.useFakeTimers();
  setStore({ chats: [aChat({ title: "Кофе" })] });
  const props = { onClose: vi.fn(), onOpen: vi.fn(), onAsk: vi.fn(), onCommand: vi.fn() };
  render(<CommandPalette {...props} />);
  return props;
}

test("the selection stops at the end of the list, and Enter runs it", () => {
  const { onCommand, onClose } = open();
  expect(rows()).toHaveLength(30);
  type("код");
  expect(rows()).toEqual(["Спросить: «код»", "Код: новый проект"]);
  press("ArrowDown", "ArrowDown", "Enter");
  expect(onCommand).toHaveBeenCalledWith("code");
  expect(onClose).toHaveBeenCalledOnce();
});

test("known chats show until the search replies, and a slow reply never replaces a newer one", async () => {
  const old = { chats: [aChat({ title: "Старый ответ" })] };
  const service = fakeService({ "GET /api/chats": () => new Promise((reply) => setTimeout(reply, 1000, old)) });
  open();
  type("к");
  await wait(200);
  expect(service.sent()).toEqual([]);
  type("коф");
  await wait(200);
  expect(rows()).toContain("Кофе");

  service.on("GET /api/chats", { chats: [aChat({ title: "Новый ответ" })] });
  type("кофе");
  await wait(200);
  await wait(1000);
  expect(rows()).toEqual(["Спросить: «кофе»", "Новый ответ"]);

  type("");
  await wait(0);
  type("коф");
  expect(rows()).toContain("Кофе");
});

test("a reply shows while a later search is on its way, but not after a later one has replied", async () => {
  const answers = new Map<string, () => void>();
  fakeService({
    "GET /api/chats": ({ url }) => {
      const query = url.searchParams.get("q") ?? "";
      const chats = [aChat({ title: `Найдено по «${query}»` })];
      return new Promise((reply) => answers.set(query, () => reply({ chats })));
    },
  });
  const answer = (query: string) => act(async () => answers.get(query)?.());
  open();
  for (const query of ["ко", "коф"]) {
    type(query);
    await wait(200);
  }
  await answer("ко");
  expect(rows().slice(0, 2)).toEqual(["Спросить: «коф»", "Найдено по «ко»"]);

  type("кофе");
  await wait(200);
  await answer("кофе");
  await answer("коф");
  expect(rows().slice(0, 2)).toEqual(["Спросить: «кофе»", "Найдено по «кофе»"]);
  expect([...answers.keys()]).toEqual(["ко", "коф", "кофе"]);
});

test.each([
  ["refused", reply(500)],
  ["offline", new TypeError("Failed to fetch")],
])("a search that is %s keeps the chats known by title, and says so until a retry finds more", async (_, fault) => {
  const service = fakeService({ "GET /api/chats": fault });
  open();
  type("коф");
  await wait(200);
  expect(rows()).toEqual(["Спросить: «коф»", "Кофе"]);
  screen.getByText(/показано то, что было загружено раньше/);

  service.on("GET /api/chats", { chats: [aChat({ title: "Кофе" }), aChat({ id: "2", title: "Кофейня" })] });
  fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
  await wait(0);
  expect(rows().slice(0, 3)).toEqual(["Спросить: «коф»", "Кофе", "Кофейня"]);
  expect(screen.queryByText(/показано то, что было загружено раньше/)).toBeNull();
});

test("with a chat list that did not load, the palette says so over the chats it has, and a retry asks for the list", async () => {
  const service = fakeService({ "GET /api/chats": reply(500) });
  open();
  await act(refreshChats);
  screen.getByText(/^Не удалось обновить/);
  type("к");
  screen.getByText(/^Не удалось обновить/);

  service.on("GET /api/chats", { chats: [aChat({ title: "Кофе" }), aChat({ id: "2", title: "Какао" })] });
  fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
  await wait(0);
  expect(rows().slice(0, 3)).toEqual(["Спросить: «к»", "Кофе", "Какао"]);
  expect(screen.queryByText(/^Не удалось обновить/)).toBeNull();
});
