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

test("a title cannot steer the path of its Word file", async () => {
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:fake");
  const click = vi.spyOn(HTMLAnchorElement.prototype, "click").mockReturnValue();
  await show();
  await userEvent.click(screen.getByText("Word"));
  await expect.poll(() => click.mock.contexts).toMatchObject([{ download: "..аб.docx" }]);
});
