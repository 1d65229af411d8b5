import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { NEW_TASK, parseTime } from "./schedule";
import { TasksView } from "./TasksView";

test.each([
  ["", "09:00"],
  ["7", "07:00"],
  ["930", "09:30"],
  ["23.59", "23:59"],
  ["24:00", null],
  ["9:60", null],
  ["утро", null],
])("the time «%s» is %s", (text, time) => {
  expect(parseTime(text)).toBe(time);
});

test.each([
  ["Нужен вход", reply(401)],
  ["Не открылось", reply(500)],
  ["Нет связи", new TypeError()],
])("a failed load is headed «%s»", async (heading, answer) => {
  fakeService({ "GET /api/tasks": answer });
  render(<TasksView onOpen={vi.fn()} />);
  await screen.findByText(heading);
});

test("days keep the order of their switching on, and a refused save keeps the editor", async () => {
  const toasts = collectEvents("toast");
  const tasks = [{ ...NEW_TASK, id: "t", title: "Сводка", active: true }];
  const service = fakeService({ "GET /api/tasks": { tasks }, "PATCH /api/tasks": reply(400, { error: "Отказ" }) });
  render(<TasksView onOpen={vi.fn()} />);
  await userEvent.click(await screen.findByLabelText("Изменить"));
  for (const text of ["Сб", "Пн", "Пн", "Сохранить"]) await userEvent.click(screen.getByText(text));
  await expect.poll(() => toasts).toMatchObject([{ message: "Отказ" }]);
  expect(service.sent("PATCH /api/tasks")[0]?.body).toMatchObject({ id: "t", days: "234561", to_tg: false });
  screen.getByDisplayValue("Сводка");
});

test("an impossible time is marked and cannot be saved as some other time", async () => {
  const service = fakeService({ "GET /api/tasks": { tasks: [] }, "POST /api/tasks": {} });
  render(<TasksView onOpen={vi.fn()} />);
  await userEvent.click(screen.getByText("Новая задача"));
  const field = screen.getByLabelText("Время (московское)");
  async function saveAt(time: string) {
    await userEvent.clear(field);
    await userEvent.type(field, `${time}{Tab}`);
    await userEvent.click(screen.getByText("Сохранить"));
  }
  await saveAt("25:00");
  expect(field.getAttribute("aria-invalid")).toBe("true");
  await saveAt("7:5");
  expect(service.sent("POST /api/tasks")).toMatchObject([{ body: { time: "07:05" } }]);
});

test("a run that ends after the user has left does not open its chat", async () => {
  const toasts = collectEvents("toast");
  let finishRun = (_: object) => {};
  const run = new Promise((resolve) => {
    finishRun = resolve;
  });
  const tasks = [{ ...NEW_TASK, id: "t", active: true }];
  fakeService({ "GET /api/tasks": { tasks }, "POST /api/tasks": () => run });
  const onOpen = vi.fn();
  const { unmount } = render(<TasksView onOpen={onOpen} />);
  await userEvent.click(await screen.findByLabelText("Выполнить сейчас"));
  unmount();
  finishRun({ chatId: "c" });
  await expect.poll(() => toasts.at(-1)).toBe("Готово");
  expect(onOpen).not.toHaveBeenCalled();
});
