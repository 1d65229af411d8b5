import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeService } from "@/shared/testing";
import type { Series } from "./api";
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
