import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeService, reply } from "@/shared/testing";
import { ClipsView } from "./ClipsView";

const OPTS = { count: 6, fit: "crop", subs: "word", style: "classic", title: true, caps: false };
const QUOTE = { credits: 9, requests: 1, model: "Test LLM", lines: [] };
const QUOTED = { quote: QUOTE };
const aClip = (i: number) => ({ i, url: `/c${i}.mp4`, start: 0, end: 40, title: `Момент ${i}`, hashtags: ["#a"] });

async function openClips(job: object, quoted: object = QUOTED) {
  const opened = { id: "a", tool: "clips", name: "Эфир.mp4", duration: 75, created_at: 0, opts: OPTS, ...job };
  const service = fakeService({
    "GET /api/tools/video": { jobs: [opened] },
    "GET /api/tools/video/a": { job: opened },
    "POST /api/tools/video/a": quoted,
  });
  render(<ClipsView jobId="a" onScrollTop={vi.fn()} />);
  await screen.findByText("Ваши задачи");
  return service;
}

test.each([
  [{}, true, "логотип, шрифт и цвета", false],
  [{ subs: "none", brand: true }, false, "логотип, шрифт и цвета", true],
  [{ brand: false }, true, "выключен для этих клипов", false],
])("a draft with %o shows what its options allow", async (change, hasSubs, summary, isOpen) => {
  await openClips({ status: "draft", opts: { ...OPTS, ...change } });
  await screen.findByText("9 кредитов");
  expect(screen.getByRole("slider")).toMatchObject({ max: "2", value: "2" });
  expect(screen.getByText(/ Выбирает Test LLM по расшифровке\.$/)).toBeTruthy();
  for (const label of ["Стиль субтитров", "Положение субтитров", "Субтитры заглавными"]) {
    expect(Boolean(screen.queryByText(label))).toBe(hasSubs);
  }
  expect(screen.getByText(summary)).toBeTruthy();
  const block = document.querySelector("details");
  expect(block?.open).toBe(isOpen);
  if (block && !isOpen) {
    block.open = true;
    act(() => void fireEvent(block, new Event("toggle")));
  }
  const isOn = !("brand" in change) || change.brand;
  expect(screen.getByRole("checkbox", { name: "Применить к этим клипам" })).toMatchObject({ checked: isOn });
});

test("a running job shows the clips made so far and no archive", async () => {
  await openClips({ status: "running", stage: "render", result: { clips: [0, 1, 2].map(aClip) } });
  expect(screen.getByText("Готово 3 из 6")).toBeTruthy();
  expect(screen.getAllByRole("article")).toHaveLength(3);
  expect(screen.queryByRole("button", { name: /zip/ })).toBeNull();
  expect(document.querySelector(".vt-hist small")?.textContent).toMatch(/· Собираю клипы · 0%$/);
});

test("a done job counts its clips and offers the archive", async () => {
  await openClips({ status: "done", result: { clips: [0, 1].map(aClip), credits: 12 } });
  expect(screen.getByText("2 клипа готовы")).toBeTruthy();
  expect(screen.getByText("Списано 12 кредитов")).toBeTruthy();
  expect(screen.getByRole("button", { name: /Сохранить все \(zip\)/ })).toBeTruthy();
  expect(document.querySelector(".vt-hist small")?.textContent).toMatch(/· 1:15 · 2 клипа$/);
});

test("a draft whose options could not be had cannot be started", async () => {
  const service = await openClips({ status: "draft", opts: null, quote: QUOTE }, reply(500));
  await waitFor(() => expect(service.sent("POST /api/tools/video/a")).toHaveLength(1));
  expect(await screen.findByText("Считаю стоимость…")).toBeTruthy();
  expect(screen.getByRole("button", { name: "Сделать клипы" })).toMatchObject({ disabled: true });
  expect(screen.getByRole("button", { name: "Другое видео" })).toMatchObject({ disabled: false });
});
