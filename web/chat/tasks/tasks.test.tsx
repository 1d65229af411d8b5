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
