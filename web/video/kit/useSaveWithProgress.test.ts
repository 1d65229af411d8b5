import { act, renderHook } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { friendlyError } from "@/shared/errors";
import { saveFile } from "@/shared/service";
import { collectEvents } from "@/shared/testing";
import { useSaveWithProgress } from "./useSaveWithProgress";

vi.mock("@/shared/service", async (original) => ({ ...(await original<object>()), saveFile: vi.fn() }));

type Report = (got: number, total: number) => void;

function holdSaves() {
  const saves: { report: Report; end: (saved: boolean | Error) => void }[] = [];
  vi.mocked(saveFile).mockImplementation(
    (_url, _name, report) =>
      new Promise((resolve, reject) => {
        const end = (saved: boolean | Error) => (saved instanceof Error ? reject(saved) : resolve(saved));
        saves.push({ report: report ?? (() => {}), end });
      }),
  );
  return saves;
}

test("one save runs at a time, and its own button shows how far it is", async () => {
  const toasts = collectEvents("toast");
  const saves = holdSaves();
  const { result } = renderHook(useSaveWithProgress);
  const labels = () => [result.current.label("clip", "Сохранить"), result.current.label("zip", "Все (zip)")];

  act(() => void result.current.save("clip", "/api/media/1.mp4", "Клип.mp4"));
  act(() => void result.current.save("zip", "/api/tools/video/1/zip", "Клипы.zip"));
  expect([labels(), vi.mocked(saveFile).mock.calls.length]).toEqual([["Сохраняю…", "Все (zip)"], 1]);
  act(() => saves[0]?.report(50, 200));
  expect(labels()).toEqual(["Сохраняю… 25%", "Все (zip)"]);
  act(() => saves[0]?.report(50, 0));
  expect(labels()).toEqual(["Сохраняю…", "Все (zip)"]);

  for (const ending of [true, false, new Error("На диске не хватает места")]) {
    await act(async () => saves.at(-1)?.end(ending));
    expect([labels(), result.current.busy]).toEqual([["Сохранить", "Все (zip)"], false]);
    act(() => void result.current.save("zip", "/api/tools/video/1/zip", "Клипы.zip"));
  }
  expect(toasts.map(friendlyError)).toEqual(["Сохранено", "На диске не хватает места"]);
});
