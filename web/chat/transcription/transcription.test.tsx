import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import type { LocalFile } from "@/shared/desktop";
import { collectEvents, fakeService } from "@/shared/testing";
import { transcriptFileName } from "./fileName";
import { TranscribeView } from "./TranscribeView";

const drop = vi.hoisted(() => ({ files: (_: LocalFile[]) => {} }));
vi.mock(import("@/shared/hooks"), async (original) => ({
  ...(await original()),
  useFileDrop: (onFiles) => {
    drop.files = onFiles;
    return false;
  },
}));

const file = (name: string): LocalFile => ({ name, type: "", data: new Uint8Array(1) });

test("a drop takes the first recording, one at a time, and its transcript is saved under the recording's name", async () => {
  const toasts = collectEvents("toast");
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:fake");
  const download = vi.spyOn(HTMLAnchorElement.prototype, "click").mockReturnValue();
  let finish = (_: object) => {};
  const transcribed = new Promise((resolve) => {
    finish = resolve;
  });
  const service = fakeService({ "POST /api/transcribe": () => transcribed });
  render(<TranscribeView onOpen={vi.fn()} />);

  act(() => drop.files([file("план.pdf")]));
  expect(toasts).toEqual(["Нужна запись: mp3, m4a, wav, ogg, webm, flac, opus или aac"]);
  act(() => drop.files([file("план.pdf"), file("созвон.2026.MP3"), file("второй.mp3")]));
  await screen.findByText("Расшифровываем «созвон.2026.MP3»…");
  act(() => drop.files([file("второй.mp3")]));
  finish({ text: "Участник 1: привет", minutes: 3, credits: 12, summaryError: "нет кредитов" });
  await screen.findByText("Участник 1: привет");
  expect(service.sent("POST /api/transcribe")).toHaveLength(1);
  expect(toasts.at(-1)).toBe("Итоги не получились: нет кредитов");
  expect(screen.queryByText("Итоги в чате")).toBeNull();

  await userEvent.click(screen.getByText("Сохранить"));
  await expect.poll(() => download.mock.contexts).toMatchObject([{ download: "созвон.2026.txt" }]);
});

test.each([
  ["refused", () => Response.json({ error: "Сбой" }, { status: 500 })],
  ["offline", () => new TypeError("Failed to fetch")],
])("a second recording %s leaves the first transcript on show", async (_, fault) => {
  const toasts = collectEvents("toast");
  const service = fakeService({ "POST /api/transcribe": { text: "Участник 1: привет", minutes: 3, credits: 12 } });
  render(<TranscribeView onOpen={vi.fn()} />);
  act(() => drop.files([file("первый.mp3")]));
  await screen.findByText("Участник 1: привет");

  service.on("POST /api/transcribe", fault);
  act(() => drop.files([file("второй.mp3")]));
  await expect.poll(() => toasts.length).toBe(1);
  screen.getByText("Участник 1: привет");
  screen.getByText("первый.mp3");
  screen.getByText("Выбрать запись");
});

test.each([
  ["созвон.2026.MP3", "созвон.2026.txt"],
  [".запись.m4a", "запись.txt"],
  [".mp3", "mp3.txt"],
  ["...", "Стенограмма.txt"],
])("the transcript of %j is saved as %j", (recording, name) => expect(transcriptFileName(recording)).toBe(name));
