import "@/shared/testing/inApp";
import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeBridge, fakeService } from "@/shared/testing";
import type { Hero } from "@/studio";
import type { CastMember } from "../types";
import { CastPicker } from "./CastPicker";

const HEROES = "/api/tools/director/heroes";
const hero = (id: string): Hero => ({
  id,
  name: id,
  kind: "person",
  refs: [`/${id}.jpg`],
  sheet: null,
  look: "",
  note: "",
  voice: null,
});
const inCast = ({ id, name, refs }: Hero): CastMember => ({ id, name, refs });

const settle = () => act(() => vi.advanceTimersByTimeAsync(0));
const box = (name: string) => screen.getByRole<HTMLInputElement>("checkbox", { name: new RegExp(`^${name}`) });

async function showPicker({ heroes = [hero("Аня")], cast = [] as Hero[], max = 10 } = {}) {
  vi.useFakeTimers();
  const service = fakeService({ [`GET ${HEROES}`]: { heroes, max }, [`DELETE ${HEROES}`]: {} });
  const props = { onPick: vi.fn(), onBusy: vi.fn() };
  const members = cast.map(inCast);
  const view = render(<CastPicker hero={members[0] ?? null} cast={members} {...props} />);
  await settle();
  return { ...view, ...props, service };
}

test("a full cast takes no one more until a member leaves it", async () => {
  const [anya, boris, vera, gleb] = [hero("Аня"), hero("Борис"), hero("Вера"), hero("Глеб")] as const;
  const heroes = [anya, boris, vera, gleb];
  const full = await showPicker({ heroes, cast: [anya, boris, vera] });
  expect(["Аня", "Вера", "Глеб", "Без героев"].map((name) => box(name).disabled)).toEqual([false, false, true, false]);
  fireEvent.click(box("Вера"));
  expect(full.onPick).toHaveBeenCalledWith(vera);
  full.unmount();

  await showPicker({ heroes, cast: [anya, boris] });
  expect(box("Глеб").disabled).toBe(false);
});

test("deleting a member of the cast takes it out of the cast too", async () => {
  const native = fakeBridge({ "plugin:dialog|message": true });
  const anya = hero("Аня");
  const { onPick, service } = await showPicker({ heroes: [anya, hero("Борис")], cast: [anya] });
  fireEvent.click(screen.getByLabelText("Удалить героя Аня"));
  await settle();
  expect(native.calls("plugin:dialog|message")[0]?.text).toBe("Удалить героя «Аня»? Его фото удалятся насовсем.");
  expect(service.sent(`DELETE ${HEROES}`).map(({ url }) => url.searchParams.get("id"))).toEqual(["Аня"]);
  expect(onPick).toHaveBeenCalledWith(anya);
  expect(screen.queryByText("Аня")).toBeNull();
});

test("at the limit the new-hero button gives way to the limit's line", async () => {
  await showPicker({ heroes: [hero("Аня"), hero("Борис")], max: 2 });
  expect(screen.queryByText("Новый герой")).toBeNull();
  screen.getByText("Сохранено 2 героя - удалите ненужного, чтобы добавить нового");
});

test("a video's frames fill the three places, and closing during an upload frees the director", async () => {
  let finish = () => {};
  const native = fakeBridge({
    "plugin:dialog|open": ["/home/аня.mp4"],
    "plugin:fs|stat": { size: 1000 },
  });
  const frames = ["/f1", "/f2", "/f3", "/f4", "/f5"];
  native.on("upload_file", () => ({ status: 200, body: JSON.stringify({ refs: frames }) }));
  const { onBusy, unmount } = await showPicker();
  fireEvent.click(screen.getByText("Новый герой"));
  fireEvent.click(screen.getByText("Фото или видео"));
  await settle();
  expect(screen.getAllByRole("img", { name: /^Фото героя/ }).map((img) => img.getAttribute("src"))).toEqual(
    frames.slice(0, 3).map((path) => expect.stringMatching(new RegExp(`${path}$`))),
  );
  expect(screen.queryByText("Фото или видео")).toBeNull();
  expect(native.calls("upload_file")).toMatchObject([
    {
      url: expect.stringMatching(/\/api\/tools\/director\/hero\?name=%D0%B0/),
      contentType: "application/octet-stream",
    },
  ]);

  fireEvent.click(screen.getAllByLabelText("Убрать фото")[0] as HTMLElement);
  native.on("upload_file", () => new Promise((resolve) => (finish = () => resolve({ status: 500, body: "" }))));
  fireEvent.click(screen.getByText("Фото или видео"));
  await settle();
  expect(onBusy).toHaveBeenLastCalledWith(true);
  unmount();
  expect(onBusy).toHaveBeenLastCalledWith(false);
  finish();
});
