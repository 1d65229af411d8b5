import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { saveFile } from "@/shared/service";
import { fakeService, type SentRequest } from "@/shared/testing";
import { DubView } from "./DubView";

vi.mock("@/shared/service", async (original) => ({
  ...(await original<typeof import("@/shared/service")>()),
  saveFile: vi.fn(async () => false),
}));
beforeEach(() => vi.mocked(saveFile).mockClear());

const ADELINE = "5l5f8iK3YPeGga21rQIX";
const ARABELLA = "Z3R5wn05IrDiVCyEkUrK";
const OPTS = { lang: "de", voiceModel: "elevenlabs-turbo", voice: ADELINE, mode: "duck", burn: false };
const QUOTE = { credits: 40, requests: 2, model: "Test LLM", lines: [] };

function openDub(job: object, listed: object[] = []) {
  const opened = { id: "a", tool: "dub", name: "interview.final.mov", duration: 754, opts: OPTS, quote: QUOTE, ...job };
  return fakeService({
    "GET /api/tools/video": { jobs: [opened, ...listed] },
    "GET /api/tools/video/a": { job: opened },
    "POST /api/tools/video/a": { quote: QUOTE },
  });
}

test("another voice-over model takes the automatic voice, which has no sample", async () => {
  const service = openDub({ status: "draft" });
  render(<DubView jobId="a" onScrollTop={vi.fn()} />);
  await screen.findByRole("button", { name: /образец/i });
  fireEvent.click(screen.getByRole("radio", { name: "ElevenLabs Multilingual v2" }));
  expect(screen.queryByRole("button", { name: /образец/i })).toBeNull();
  expect(screen.getByText(/^Мужской или женский по оригиналу/)).toBeTruthy();
  await waitFor(() => expect(service.sent("POST /api/tools/video/a").length).toBeGreaterThan(0));
  const last = service.sent("POST /api/tools/video/a").at(-1) as SentRequest;
  expect(last.body).toEqual({ action: "quote", opts: { ...OPTS, voiceModel: "elevenlabs-v2", voice: "auto" } });
});

test.each([
  ["de", "Немецкий"],
  ["xx", "xx"],
])("a result in %s is named and saved in that language", async (lang, language) => {
  const voices = { A: ADELINE, B: "своя" };
  openDub({ status: "done", result: { video: "/dub.mp4", lang, credits: 37, voices } });
  render(<DubView jobId="a" onScrollTop={vi.fn()} />);
  const head = await screen.findByText(/^Дубляж готов:/);
  expect(head.textContent).toBe(`Дубляж готов: ${language}`);
  expect(screen.getByText("interview.final.mov · 12:34 · списано 37 кредитов")).toBeTruthy();
  expect(screen.getByText("Голоса: спикер A - Adeline, спикер B - своя.")).toBeTruthy();
  for (const button of ["Сохранить видео", "Субтитры перевода .srt", "Субтитры оригинала .srt"]) {
    fireEvent.click(screen.getByRole("button", { name: button }));
    await waitFor(() => expect(screen.getByRole("button", { name: button }).hasAttribute("disabled")).toBe(false));
  }
  expect(vi.mocked(saveFile).mock.calls.map(([url, name]) => [url, name])).toEqual([
    ["/dub.mp4", `interview.final - ${language}.mp4`],
    ["/api/tools/video/a/srt?lang=tr", `interview.final - ${language}.srt`],
    ["/api/tools/video/a/srt?lang=src", "interview.final - оригинал.srt"],
  ]);
});

test("the history tells each job by its state", async () => {
  const listed = [
    { id: "b", status: "error", error: "Отменено" },
    { id: "c", status: "error", error: "В видео не нашлось речи" },
    { id: "d", status: "draft" },
    { id: "e", status: "running", stage: "translate", progress: 42.6 },
    { id: "f", status: "cancelling" },
  ].map((job) => ({ tool: "dub", name: job.id, duration: 65, created_at: 0, opts: OPTS, ...job }));
  openDub(
    { status: "done", created_at: 0, result: { video: "/dub.mp4", lang: "de", voices: { A: ARABELLA } } },
    listed,
  );
  render(<DubView jobId="a" onScrollTop={vi.fn()} />);
  await screen.findByText("Ваши задачи");
  const lines = screen
    .getAllByRole("listitem")
    .map((item) => item.querySelector("small")?.textContent?.split(" · ").slice(1));
  expect(lines).toEqual([
    ["12:34", "Немецкий"],
    ["1:05", "отменено"],
    ["1:05", "ошибка"],
    ["1:05", "не запущено"],
    ["1:05", "Перевожу", "43%"],
    ["1:05", "В очереди", "0%"],
  ]);
  expect(screen.getAllByRole("button", { name: "Убрать из списка" })).toHaveLength(4);
});

test("a job asked for that comes in another form did not open: no upload zone, and the retry asks again", async () => {
  const service = fakeService({ "GET /api/tools/video": { jobs: [] }, "GET /api/tools/video/a": { job: { id: "a" } } });
  render(<DubView jobId="a" onScrollTop={vi.fn()} />);
  await screen.findByText("Не открылось");
  expect(screen.queryByText("Загрузите видео с речью")).toBeNull();
  service.on("GET /api/tools/video/a", {
    job: { id: "a", tool: "dub", name: "Эфир.mov", duration: 60, status: "error" },
  });
  fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
  await screen.findByText("Эфир.mov");
});
