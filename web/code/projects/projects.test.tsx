import { render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeService, reply } from "@/shared/testing";
import { ProjectList } from "./ProjectList";

test.each([
  ["Нужен вход", "Проекты доступны после входа по почте", reply(401)],
  ["Не открылось", "Внутренняя ошибка", reply(500, { error: "Внутренняя ошибка" })],
  ["Нет связи", "Нет связи с сервером - проверьте интернет", new TypeError()],
])("a failed list is headed «%s»", async (heading, text, answer) => {
  fakeService({ "GET /api/projects": answer });
  render(<ProjectList onOpen={vi.fn()} />);
  await screen.findByText(heading);
  expect(screen.getByText(text)).toBeDefined();
});
