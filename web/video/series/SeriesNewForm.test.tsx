import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeService } from "@/shared/testing";
import { SeriesNewForm } from "./SeriesNewForm";

test("a premise of 15 characters and at most three heroes go out as typed", async () => {
  vi.useFakeTimers();
  const heroes = ["Аня", "Борис", "Вера", "Глеб"].map((name) => ({ id: name, name, refs: [] }));
  const service = fakeService({ "GET /api/heroes": { heroes }, "POST /api/tools/series": { series: { id: "s" } } });
  const onCreated = vi.fn();
  render(<SeriesNewForm error={null} onError={vi.fn()} onCreated={onCreated} />);
  await act(() => vi.advanceTimersByTimeAsync(0));

  const ideas = screen.getAllByTitle(/./).map((chip) => chip.textContent);
  // Each sample is cut at a word, the whole idea told by the chip's tooltip.
  expect(ideas).toEqual([
    "Кот-детектив Барсик расследует странные…",
    "Девушка-бариста узнаёт, что её постоянный…",
    "Два соседа по офису соревнуются, кто…",
  ]);
  const hero = (name: string) => screen.getByText<HTMLButtonElement>(name, { selector: "button" });
  for (const name of ["Вера", "Аня", "Глеб"]) fireEvent.click(hero(name));
  expect(hero("Борис").disabled).toBe(true);
  fireEvent.click(hero("Аня"));
  fireEvent.click(hero("Борис"));

  const create = screen.getByText<HTMLButtonElement>("Придумать сериал");
  const idea = screen.getByPlaceholderText("Кто герои, что с ними происходит, какая у истории цель или тайна");
  fireEvent.change(idea, { target: { value: `  ${"я".repeat(14)}  ` } });
  expect(create.disabled).toBe(true);
  fireEvent.change(idea, { target: { value: `  ${"я".repeat(15)}  ` } });
  fireEvent.click(create);
  await act(() => vi.advanceTimersByTimeAsync(0));
  expect(service.sent("POST /api/tools/series").map(({ body }) => body)).toEqual([
    {
      idea: `  ${"я".repeat(15)}  `,
      heroes: ["Вера", "Глеб", "Борис"],
      episodes: 5,
      duration: 45,
      style: "Кино",
      format: "9:16",
    },
  ]);
  expect(onCreated).toHaveBeenCalledWith({ id: "s" });
});
