import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { NotesView } from "./NotesView";

async function show() {
  const note = { id: "n", title: "../а/б\n", content: "Текст", created_at: 0 };
  const service = fakeService({ "GET /api/notes": { notes: [note] }, "GET /api/export/n": {} });
  render(<NotesView onOpen={vi.fn()} />);
  await screen.findByText("Текст");
  return service;
}

test("a note leaves only when the service has deleted it", async () => {
  vi.stubGlobal("confirm", () => true);
  const toasts = collectEvents("toast");
  const service = await show();
  service.on("DELETE /api/notes", reply(500, { error: "Сбой" }));
  await userEvent.click(screen.getByLabelText("Удалить заметку"));
  await expect.poll(() => toasts).toMatchObject([{ message: "Сбой" }]);
  screen.getByText("Текст");

  service.on("DELETE /api/notes", {});
  await userEvent.click(screen.getByLabelText("Удалить заметку"));
  await screen.findByText("Сохраняйте удачные ответы закладкой под ответом");
  expect(screen.queryByText("Текст")).toBeNull();
});

test("a title can neither steer the path of its Word file nor hide it", async () => {
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:fake");
  const click = vi.spyOn(HTMLAnchorElement.prototype, "click").mockReturnValue();
  await show();
  await userEvent.click(screen.getByText("Word"));
  await expect.poll(() => click.mock.contexts).toMatchObject([{ download: "аб.docx" }]);
});

test("a slow reply to an older search never replaces the newer one's, and the chosen note stays", async () => {
  let answerOlder = (_: object) => {};
  const older = new Promise((resolve) => {
    answerOlder = resolve;
  });
  const note = (title: string) => ({ id: title, title, content: title, created_at: 0 });
  const service = fakeService({
    "GET /api/notes": ({ url }) => {
      const search = url.searchParams.get("q");
      return search === "ко" ? older : { notes: search === "кофе" ? [note("Кофе")] : [] };
    },
  });
  render(<NotesView onOpen={vi.fn()} />);
  const field = screen.getByPlaceholderText("Поиск по заметкам");
  await userEvent.type(field, "ко");
  await expect.poll(() => service.sent().map(({ url }) => url.searchParams.get("q"))).toEqual([null, "ко"]);
  await userEvent.type(field, "фе ");
  await screen.findByRole("button", { name: /Кофе/ });
  answerOlder({ notes: [note("Какао")] });
  await new Promise((resolve) => setTimeout(resolve));
  expect(screen.queryByText("Какао")).toBeNull();
  expect(service.sent().at(-1)?.url.searchParams.get("q")).toBe("кофе");

  // A search that leaves the chosen note out does not take it away.
  await userEvent.clear(field);
  await userEvent.type(field, "чай");
  await screen.findByText("Ничего не нашлось");
  screen.getByRole("heading", { name: "Кофе" });
});
