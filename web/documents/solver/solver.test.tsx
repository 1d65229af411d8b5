import { act, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { type LocalFile, pickFiles } from "@/shared/desktop";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { HomeworkSolver } from "./HomeworkSolver";
import { baseLine, copiedText, recentLines, runByline } from "./labels";
import type { SolveRun } from "./types";
import { usePhotos } from "./usePhotos";

vi.mock(import("@/shared/desktop"), async (original) => ({ ...(await original()), pickFiles: vi.fn() }));
// jsdom has no canvas; the journey shrinks real photos.
vi.mock(import("./downscalePhoto"), () => ({
  downscalePhoto: async ({ name }: LocalFile) => (name === "broken" ? Promise.reject(new Error()) : name),
}));

const RUN: SolveRun = {
  id: 7,
  mode: "solve",
  model_id: "new-model",
  hard: false,
  problem: "",
  solution: "Решение",
  created_at: new Date(2026, 2, 5).getTime(),
};

const choose = (...names: string[]) =>
  vi
    .mocked(pickFiles)
    .mockResolvedValue(
      names.map((name) => ({ name, type: name === "pdf" ? "application/pdf" : "image/JPEG", data: new Uint8Array() })),
    );

test.each([
  ["fast", 1, "-1 быстрый запрос"],
  ["fast", 7, "-7 быстрых"],
  ["top", 1, "-1 топ-запрос"],
  ["top", 1.25, "-1,3 топ-запроса"],
  ["top", 21, "-21 топ-запросов"],
  ["premium", 0.5, "-0,5 рассужд."],
  ["other", 2, "-2"],
])("%s × %d is charged as %s", (bucket, units, label) => {
  expect(runByline({ ...RUN, why: "просто", spent: [{ bucket, units }] })).toBe(
    `new-model · быстрая модель - просто · ${label}`,
  );
});

test("a run is cut into plain lines", () => {
  const long = { ...RUN, problem: `$$${"x".repeat(199)}$$`, answer: "$5$" };
  expect(baseLine(long)).toBe(`${"x".repeat(199)}…`);
  expect(recentLines(long)).toEqual({ title: "x".repeat(120), about: "Задача · ответ: 5 · 5 мар." });
  expect(recentLines({ ...RUN, mode: "check" })).toEqual({ title: "Задача", about: "Проверка · 5 мар." });
  expect(copiedText(RUN)).toBe("Решение");
});

test.each([
  [[[]], [], []],
  [[["pdf"]], [], ["Нужна картинка: фото или скриншот задачи"]],
  [[["pdf", "a"]], ["a"], []],
  [[["a", "broken"]], [], ["Не удалось прочитать фото - попробуйте JPG или PNG"]],
  [[["a", "b"], ["c", "broken"], ["d"]], ["a", "b", "c"], ["Не больше трёх фото"]],
])("picking %j leaves %j", async (batches, held, said) => {
  const toasts = collectEvents("toast");
  const { result } = renderHook(usePhotos);
  for (const names of batches) {
    choose(...names);
    await act(result.current.pick);
  }
  expect([result.current.urls, toasts]).toEqual([held, said]);
});

test("text alone is enough to solve but not to check, and a refusal keeps the form", async () => {
  const service = fakeService({ "POST /api/tools/solve": reply(402, { error: "Запросы кончились" }) });
  render(<HomeworkSolver />);
  const button = (name: string) => screen.getByText<HTMLButtonElement>(name);
  const type = (value: string) => fireEvent.change(screen.getByRole("textbox"), { target: { value } });

  type(" 2+2 ");
  expect(button("Решить").disabled).toBe(true);
  type("2+2=? ");
  expect(button("Решить").disabled).toBe(false);
  fireEvent.click(button("Проверить моё решение"));
  expect(button("Проверить").disabled).toBe(true);

  choose("a");
  fireEvent.click(button("Фото вашего решения"));
  await screen.findByAltText("Фото 1");
  fireEvent.click(button("Проверить"));
  await screen.findByText("Запросы кончились");
  expect(service.sent("POST /api/tools/solve")[0]?.body).toEqual({
    action: "check",
    images: ["a"],
    text: "2+2=? ",
    force: "auto",
  });
  expect(button("Проверить").disabled).toBe(false);
});
