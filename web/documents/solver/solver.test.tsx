import { act, fireEvent, render, renderHook, screen, waitFor, within } from "@testing-library/react";
import { expect, onTestFinished, test, vi } from "vitest";
import { type LocalFile, pickFiles } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { HomeworkSolver } from "./HomeworkSolver";
import { baseLine, copiedText, recentLines, runByline } from "./labels";
import type { SolveRequest, SolveRun } from "./types";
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
  ["fast", 0.96, "-1 быстрый запрос"],
  ["fast", 3, "-3 быстрых запроса"],
  ["fast", 7, "-7 быстрых запросов"],
  ["top", 1.25, "-1,3 топ-запроса"],
  ["top", 12, "-12 топ-запросов"],
  ["top", 21, "-21 топ-запрос"],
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
  expect(recentLines(long)).toEqual({ title: `${"x".repeat(119)}…`, about: "Задача · ответ: 5 · 5 мар." });
  expect(recentLines({ ...RUN, mode: "check" })).toEqual({ title: "Задача", about: "Проверка · 5 мар." });
  expect(copiedText(RUN)).toBe("Решение");
});

test("a recent run's long problem and answer are cut at a word, with an ellipsis", () => {
  const problem = `Найдите $x$, если ${"корень уравнения равен ".repeat(8)}`;
  const answer = `$x = 2$ или ${"ещё один корень ".repeat(6)}`;
  const { title, about } = recentLines({ ...RUN, subject: "math", problem, answer });
  expect(title).toBe(`Найдите x, если ${"корень уравнения равен ".repeat(4)}корень…`);
  expect(title.length).toBeLessThanOrEqual(120);
  expect(about).toBe("Математика · ответ: x = 2 или ещё один корень ещё один корень ещё один корень… · 5 мар.");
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

/** jsdom lays nothing out and scrolls nothing; these record what the screen asks for. */
function watchScrolling() {
  const scrolls = { intoView: vi.fn(), toTop: vi.fn() };
  Object.assign(Element.prototype, { scrollIntoView: scrolls.intoView, scrollTo: scrolls.toTop });
  onTestFinished(() => {
    Reflect.deleteProperty(Element.prototype, "scrollIntoView");
    Reflect.deleteProperty(Element.prototype, "scrollTo");
  });
  return scrolls;
}

test("a solution is explained more simply with the photos kept, then checked against the user's own", async () => {
  const scrolls = watchScrolling();
  const solved: SolveRun = { ...RUN, id: "r1", subject: "physics", problem: "Найти $v$", answer: "$90$ км/ч" };
  let runs: SolveRun[] = [];
  const service = fakeService({
    "GET /api/tools/solve": () => ({ runs }),
    "POST /api/tools/solve": ({ body }) => {
      const { action } = body as SolveRequest;
      const run: SolveRun =
        action === "simple"
          ? { ...solved, simple: "Проще некуда" }
          : action === "check"
            ? { ...solved, id: "r2", mode: "check" }
            : solved;
      runs = [run, ...runs.filter(({ id }) => id !== run.id)];
      return { run };
    },
  });
  render(<HomeworkSolver />);
  const addPhoto = async (name: string, invitation: string) => {
    choose(name);
    fireEvent.click(screen.getByText(invitation));
    await screen.findByAltText("Фото 1");
  };
  const result = () => within(document.querySelector<HTMLElement>(".sv-res") ?? document.body);

  await addPhoto("a", "Фото задачи");
  fireEvent.click(screen.getByText("Решить"));
  await screen.findByText("Физика - решение");
  await screen.findByText("Физика · ответ: 90 км/ч · 5 мар.");
  expect(screen.queryByAltText("Фото 1")).toBeNull();
  await waitFor(() => expect(scrolls.intoView).toHaveBeenCalledWith({ behavior: "smooth", block: "start" }));

  await addPhoto("b", "Фото задачи");
  fireEvent.click(result().getByText("Объясни проще"));
  await screen.findByText("Проще некуда");
  expect(result().queryByText("Объясни проще")).toBeNull();
  screen.getByAltText("Фото 1");

  fireEvent.click(result().getByText("Проверить моё решение"));
  expect(screen.queryByAltText("Фото 1")).toBeNull();
  expect(scrolls.toTop).toHaveBeenCalledWith({ top: 0, behavior: "smooth" });
  expect(document.querySelector(".sv-base")?.textContent).toBe("Проверяем решение задачи:Найти vДругая задача");
  await addPhoto("c", "Фото вашего решения");
  fireEvent.click(screen.getByText("Проверить"));
  await screen.findByText("Проверка решения");

  expect(service.sent("POST /api/tools/solve").map(({ body }) => body)).toEqual([
    { action: "solve", images: ["a"], text: "", force: "auto" },
    { action: "simple", runId: "r1" },
    { action: "check", images: ["c"], text: "", force: "auto", runId: "r1" },
  ]);
  expect(service.sent("GET /api/tools/solve")).toHaveLength(4);
});

test("a pasted picture becomes a photo, and pasted text or another file is left to the field", async () => {
  fakeService({ "GET /api/tools/solve": { runs: [] } });
  render(<HomeworkSolver />);
  function paste(types: string[], ...files: File[]): boolean {
    const event = Object.assign(new Event("paste", { bubbles: true, cancelable: true }), {
      clipboardData: { types, files },
    });
    return fireEvent(screen.getByRole("textbox"), event);
  }

  expect(paste(["text/plain"])).toBe(true);
  expect(paste(["Files"], new File(["%PDF"], "task.pdf", { type: "application/pdf" }))).toBe(true);
  expect(paste(["Files"], new File(["x"], "", { type: "image/heic" }))).toBe(false);
  expect((await screen.findByAltText<HTMLImageElement>("Фото 1")).getAttribute("src")).toBe("image.png");
});

test("a recent run opens at once, and a slower one pressed before it does not replace it", async () => {
  watchScrolling();
  const toasts = collectEvents("toast");
  const runs: SolveRun[] = [
    { ...RUN, id: "slow", subject: "math", problem: "Первая", solution: "Решение первой" },
    { ...RUN, id: "fast", subject: "chemistry", problem: "Вторая", solution: "Решение второй" },
    { ...RUN, id: "gone", problem: "Третья" },
  ];
  let release = () => {};
  const held = new Promise<void>((resolve) => {
    release = resolve;
  });
  fakeService({
    "GET /api/tools/solve": async ({ url }) => {
      const id = url.searchParams.get("run");
      if (id === "gone") return reply(404, { error: "Решение удалено" })();
      if (id === "slow") await held;
      return id ? { run: runs.find((run) => run.id === id) } : { runs };
    },
  });
  render(<HomeworkSolver />);

  fireEvent.click(await screen.findByText("Первая"));
  fireEvent.click(screen.getByText("Вторая"));
  await screen.findByText("Химия - решение");
  await act(async () => release());
  expect(screen.queryByText("Решение первой")).toBeNull();

  fireEvent.click(screen.getByText("Третья"));
  await waitFor(() => expect(toasts.map(errorText)).toEqual(["Решение удалено"]));
  screen.getByText("Решение второй");
});
