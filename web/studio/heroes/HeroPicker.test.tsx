import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { collectEvents, fakeService } from "@/shared/testing";
import { HeroPicker } from "./HeroPicker";
import { aHero } from "./testing";

const toggle = () => fireEvent.click(screen.getByTitle("Одинаковый герой во всех картинках и роликах"));

test("each opening asks for the heroes afresh, marks the picked ones and leads to a new hero", async () => {
  const anya = aHero({ id: "a", look: "рыжая" });
  const boris = aHero({ id: "b", name: "Борис", kind: "drawn" });
  const service = fakeService({ "GET /api/heroes": { heroes: [anya, boris] } });
  const onPick = vi.fn();
  const commands = collectEvents("qorn:cmd");
  render(<HeroPicker picked={["b"]} onPick={onPick} />);

  toggle();
  screen.getByText("Загружаю…");
  await screen.findByText("рыжая");
  expect(screen.getByText("Придуманный герой").closest("button")?.getAttribute("aria-pressed")).toBe("true");
  fireEvent.click(screen.getByText("Борис"));
  expect(onPick).toHaveBeenCalledWith(boris);
  expect(screen.queryByText("Борис")).toBeNull();

  toggle();
  await screen.findByText("Борис");
  fireEvent.keyDown(document.body, { key: "Escape" });
  expect(screen.queryByText("Борис")).toBeNull();

  toggle();
  fireEvent.click(await screen.findByText("Новый герой"));
  expect(commands).toEqual([{ id: "heroes", seed: undefined }]);
  expect(screen.queryByText("Новый герой")).toBeNull();
  expect(service.sent("GET /api/heroes")).toHaveLength(3);
});

test("with no heroes, or none to be had, the picker says how to make one", async () => {
  fakeService({ "GET /api/heroes": { heroes: [], login: true } });
  render(<HeroPicker onPick={vi.fn()} />);
  toggle();
  await screen.findByText(/^Сохраните героя один раз/);
});
