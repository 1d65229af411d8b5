import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeService } from "@/shared/testing";
import type { Series, SeriesEpisode } from "./api";
import { SeriesPage } from "./SeriesPage";

const PATH = "/api/tools/series/s";
const series: Series = {
  id: "s",
  title: "Кофейня",
  logline: "",
  duration: 45,
  format: "9:16",
  heroes: ["Аня", "Барсик"].map((name) => ({ id: name, name })),
  episodes: [{ n: 1, title: "Находка", synopsis: "Утро" }],
};

const settle = () => act(() => vi.advanceTimersByTimeAsync(0));

test("edits go out in turn, and an episode is scripted after the last of them", async () => {
  vi.useFakeTimers();
  const service = fakeService({ [`POST ${PATH}`]: { job: "j" } });
  const answers: (() => void)[] = [];
  service.on(`PATCH ${PATH}`, () => new Promise((resolve) => answers.push(() => resolve({ series }))));
  const onOpenJob = vi.fn();
  render(<SeriesPage series={series} onBack={vi.fn()} onChange={vi.fn()} onDeleted={vi.fn()} onOpenJob={onOpenJob} />);

  fireEvent.click(screen.getByLabelText("Убрать Аня из сериала"));
  // Its list would still hold the first hero.
  fireEvent.click(screen.getByLabelText("Убрать Барсик из сериала"));
  fireEvent.click(screen.getByText("Утро"));
  fireEvent.change(screen.getByLabelText("Содержание серии"), { target: { value: "Вечер" } });
  fireEvent.blur(screen.getByLabelText("Содержание серии"));
  await settle();
  expect(answers).toHaveLength(1);

  answers[0]?.();
  await settle();
  fireEvent.click(screen.getByText("Снять серию"));
  await settle();
  expect(service.sent().map(({ body }) => body)).toEqual([
    { heroes: ["Барсик"] },
    { episodes: [{ n: 1, synopsis: "Вечер" }] },
  ]);

  answers[1]?.();
  await settle();
  expect(onOpenJob).toHaveBeenCalledWith("j");
});

function showPage(shown: Series, routes: Record<string, unknown> = {}) {
  vi.useFakeTimers();
  const service = fakeService({ [`PATCH ${PATH}`]: { series: shown }, ...routes });
  const onChange = vi.fn();
  render(<SeriesPage series={shown} onBack={vi.fn()} onChange={onChange} onDeleted={vi.fn()} onOpenJob={vi.fn()} />);
  return { service, onChange };
}

const episode = (n: number, fields: Partial<SeriesEpisode> = {}): SeriesEpisode => ({
  n,
  title: `Серия ${n}`,
  synopsis: `Содержание ${n}`,
  ...fields,
});
const buttons = () =>
  screen.getAllByRole("listitem").map((row) =>
    [...row.querySelectorAll(".btn")].map((button) => {
      const isMain = button.classList.contains("primary");
      return `${button.textContent}${isMain ? "!" : ""}`;
    }),
  );

test("the first episode that is not done carries the main action, and a finished series has none", () => {
  const done = { job: "j", status: "done", video: "/v.mp4" };
  showPage({
    ...series,
    episodes: [episode(1, done), episode(2, { job: "k", status: "error" }), episode(3, { job: "l", status: "draft" })],
  });
  expect(buttons()).toEqual([["Сохранить", "Открыть"], ["Открыть!"], ["Открыть сценарий"]]);
  cleanup();

  showPage({ ...series, episodes: [episode(1, done), episode(2, done)] });
  expect(buttons()).toEqual([
    ["Сохранить", "Открыть"],
    ["Сохранить", "Открыть"],
  ]);
});

test("a synopsis is saved only when it changed and is not blank", async () => {
  const { service } = showPage(series);
  const edit = async (text: string) => {
    fireEvent.click(screen.getByTitle("Нажмите, чтобы изменить"));
    const field = screen.getByLabelText("Содержание серии");
    fireEvent.change(field, { target: { value: text } });
    fireEvent.blur(field);
    await settle();
  };
  await edit(" Утро ");
  await edit("   ");
  expect(service.sent(`PATCH ${PATH}`)).toEqual([]);
  await edit(" Вечер");
  expect(service.sent(`PATCH ${PATH}`).map(({ body }) => body)).toEqual([{ episodes: [{ n: 1, synopsis: " Вечер" }] }]);
});

test("the page polls while an episode is queued or running, and not while one is being cancelled", async () => {
  const shooting = { ...series, episodes: [episode(1, { job: "j", status: "running", progress: 10 })] };
  const { service, onChange } = showPage(shooting, { [`GET ${PATH}`]: { series: shooting } });
  await act(() => vi.advanceTimersByTimeAsync(16_000));
  expect([service.sent(`GET ${PATH}`).length, onChange.mock.calls.length]).toEqual([2, 2]);
  cleanup();

  const cancelling = { ...series, episodes: [episode(1, { job: "j", status: "cancelling" })] };
  const quiet = showPage(cancelling, { [`GET ${PATH}`]: { series: cancelling } });
  screen.getByText("отменяется");
  await act(() => vi.advanceTimersByTimeAsync(16_000));
  expect(quiet.service.sent(`GET ${PATH}`)).toEqual([]);
});
