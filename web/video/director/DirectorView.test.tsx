import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { fakeService, reply } from "@/shared/testing";
import { DirectorView } from "./DirectorView";
import { aJob, aScene } from "./testing";
import type { DirectorJob } from "./types";

const JOB = "/api/tools/director/j";
const QUOTE = { credits: 9, lines: [] };
const DONE = aJob({ status: "done", result: { video: "/film.mp4", noVoice: [1, 3] } });

const wait = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));
const type = (field: HTMLElement, value: string) => fireEvent.change(field, { target: { value } });
async function press(text: string | RegExp, selector = "button") {
  fireEvent.click(screen.getAllByText(text, { selector })[0] as HTMLElement);
  await wait();
}

async function open(job: DirectorJob) {
  const service = fakeService({
    "GET /api/tools/director": { jobs: [job, aJob({ id: "other", name: "Пекарня" })] },
    "GET /api/tools/director/heroes": { heroes: [] },
    [`GET ${JOB}`]: { job, quote: QUOTE },
    [`POST ${JOB}`]: { quote: QUOTE },
  });
  render(<DirectorView jobId="j" onScrollTop={() => {}} />);
  await wait();
  await wait();
  const bodies = () => service.sent(`POST ${JOB}`).map(({ body }) => body as { action: string });
  return { service, sent: (action: string) => bodies().filter((body) => body.action === action) };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.stubGlobal(
    "IntersectionObserver",
    class {
      observe() {}
      disconnect() {}
    },
  );
});
afterEach(() => void vi.useRealTimers());

test("a draft is saved once per pause, with the service's own fields", async () => {
  const scenes = [{ ...aScene(), seed: 7 }];
  const opts = aJob().opts && { ...aJob().opts, series: "s" };
  const { sent } = await open(aJob({ opts, script: { title: "", music: "", scenes } } as Partial<DirectorJob>));
  for (const text of ["Ут", "Утро"]) {
    type(screen.getByLabelText("Надпись на экране"), text);
    await wait(300);
  }
  await wait(100);
  expect(sent("update")).toMatchObject([{ opts: { series: "s" }, script: { scenes: [{ seed: 7, text: "Утро" }] } }]);
});

test.each([
  ["the screen is left", cleanup, 0, 1],
  ["the screen is left after the pause", cleanup, 400, 1],
  ["another job is opened", () => press("Пекарня", "b"), 0, 1],
  ["the draft is deleted", () => press("Новая идея").then(cleanup), 0, 0],
])("the last edit is saved once, if at all, when %s", async (_, leave, pause, saves) => {
  const { sent } = await open(aJob());
  type(screen.getByLabelText("Название"), "Утро");
  await wait(pause);
  await leave();
  await wait();
  expect(sent("update")).toMatchObject(Array(saves).fill({ script: { title: "Утро" } }));
});

test("a draft is not saved back unchanged, neither after a pause nor on leaving", async () => {
  const { sent } = await open(aJob());
  type(screen.getByLabelText("Название"), "Утро");
  type(screen.getByLabelText("Название"), "Кофейня");
  await wait(1000);
  cleanup();
  await wait();
  expect(sent("update")).toEqual([]);
});

test("a draft that is being started can be neither deleted, rewritten nor saved", async () => {
  const { service } = await open(aJob());
  service.on(`POST ${JOB}`, () => new Promise(() => {}));
  await press("Снять ролик");
  for (const text of ["Запускаю…", "Новая идея", "Переписать сценарий"]) await press(text);
  await wait(1000);
  cleanup();
  await wait();
  expect(service.sent().filter(({ route }) => !route.startsWith("GET"))).toHaveLength(1);
});

test("repairs name scenes by index, and send only what was changed", async () => {
  const { sent } = await open(DONE);
  await press("Переозвучить сцены 1, 3 - 9 кредитов");
  await press("Переозвучить");
  await wait(350);
  await press("Переозвучить · 9 кредитов");
  await press("Сцена 2", "label span");
  screen.getByText("Считаю стоимость…");
  await wait(350);
  await press("Переозвучить · 9 кредитов");
  const opts = expect.objectContaining({ voiceModel: "elevenlabs-turbo", myVoice: null });
  const action = "revoice";
  expect(sent(action)).toEqual([
    { action, scenes: [0, 2] },
    { action, opts },
    { action, scenes: [0, 2], opts },
  ]);

  await press("Переснять");
  type(screen.getByLabelText("Надпись"), "Утро");
  type(screen.getByLabelText("Кадр для видеомодели"), "Другой");
  type(screen.getByLabelText("Кадр для видеомодели"), "Кадр");
  await press("Переснять");
  expect(sent("redo")).toEqual([{ action: "redo", scenes: [0], patch: { 0: { text: "Утро" } } }]);
});

test("the whole video is redone only after a yes to its price", async () => {
  const confirm = vi.fn().mockReturnValueOnce(false).mockReturnValue(true);
  vi.stubGlobal("confirm", confirm);
  const { sent } = await open(DONE);
  await press(/^Переснять весь ролик/);
  expect(sent("redoAll")).toEqual([]);
  await press(/^Переснять весь ролик/);
  expect(sent("redoAll")).toHaveLength(1);
  expect(confirm).toHaveBeenCalledWith(expect.stringContaining("спишется 9 кредитов."));
});

test("the failure card tells of a removal that was refused", async () => {
  const { service } = await open(aJob({ status: "error", error: "Сбой" }));
  service.on(`DELETE ${JOB}`, reply(500, { error: "Не вышло убрать" }));
  fireEvent.click(screen.getAllByLabelText("Убрать из списка")[0] as HTMLElement);
  await wait();
  expect(screen.queryByText("Не вышло убрать")).not.toBeNull();
});

const RUNNING = aJob({ status: "running", progress: 40, stage: "render" });
const lists = ({ service }: Awaited<ReturnType<typeof open>>) => service.sent("GET /api/tools/director").length;

test("a running job is polled through a failure until it ends, and the history is then read again", async () => {
  const director = await open(RUNNING);
  const { service } = director;
  service.on(`GET ${JOB}`, reply(500, { error: "Сбой" }));
  await wait(3000);
  screen.getByText(/^40%/);
  service.on(`GET ${JOB}`, { job: { ...RUNNING, progress: 70 } });
  await wait(3000);
  screen.getByText(/^70%/);
  expect(lists(director)).toBe(1);
  service.on(`GET ${JOB}`, { job: DONE });
  await wait(3000);
  screen.getByText("Сохранить ролик");
  expect(lists(director)).toBe(2);
  await wait(9000);
  expect(service.sent(`GET ${JOB}`)).toHaveLength(4);
});

test("a poll that comes back after another job was opened changes nothing", async () => {
  const { service } = await open(RUNNING);
  let answer: (value: unknown) => void = () => {};
  service.on(`GET ${JOB}`, () => new Promise((resolve) => (answer = resolve)));
  const other = aJob({ id: "other", name: "Пекарня", script: { title: "Пекарня", music: "", scenes: [aScene()] } });
  service.on("GET /api/tools/director/other", { job: other });
  await wait(3000);
  await press("Пекарня", "b");
  answer({ job: DONE });
  await wait();
  expect(screen.getByLabelText("Название")).toHaveProperty("value", "Пекарня");
  expect(screen.queryByText("Сохранить ролик")).toBeNull();
});

test("the history is read again once a cancel has ended the job, and once a dropped draft is deleted", async () => {
  const running = await open(RUNNING);
  running.service.on(`GET ${JOB}`, { job: aJob({ status: "error", error: "Отменено" }) });
  await press("Отменить и вернуть кредиты");
  expect(running.sent("cancel")).toHaveLength(1);
  screen.getByText("Съёмка отменена");
  expect(lists(running)).toBe(2);
  cleanup();

  const draft = await open(aJob());
  let deleted = () => {};
  draft.service.on(`DELETE ${JOB}`, () => new Promise((resolve) => (deleted = () => resolve({ ok: true }))));
  await press("Новая идея");
  screen.getByText("Написать сценарий");
  expect(lists(draft)).toBe(1);
  deleted();
  await wait();
  expect(lists(draft)).toBe(2);
});

test("the form and the editor offer only what the voice-over, the scene count and the model allow", async () => {
  const scenes = (count: number) => Array.from({ length: count }, () => aScene());
  await open(aJob({ script: { title: "", music: "", scenes: scenes(1) } }));
  const checkbox = (name: string) => screen.getByRole("checkbox", { name }) as HTMLInputElement;
  expect(screen.queryByLabelText("Убрать сцену 1")).toBeNull();
  fireEvent.click(checkbox("Сцены продолжают друг друга"));
  fireEvent.change(screen.getByLabelText("Видеомодель для сцен"), { target: { value: "kling-3-turbo" } });
  expect(checkbox("Сцены продолжают друг друга")).toMatchObject({ checked: false, disabled: true });
  fireEvent.click(checkbox("Голос диктора"));
  expect(checkbox("Субтитры")).toMatchObject({ checked: true, disabled: true });
  for (const gone of ["Шаблон субтитров", "Готовые голоса", "без голоса"]) {
    expect(screen.queryByText(gone) ?? screen.queryByPlaceholderText(gone)).toBeNull();
  }
  cleanup();

  await open(aJob({ script: { title: "", music: "", scenes: scenes(15) } }));
  expect(screen.queryByText("Сцена", { selector: "button" })).toBeNull();
  screen.getByLabelText("Убрать сцену 15");
  cleanup();

  await open({ ...RUNNING, progress: 0 });
  expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("2");
});

test("removing the open draft from the history brings back the form with its options", async () => {
  const { service, sent } = await open(
    aJob({ opts: { ...aJob().opts, idea: "Кофейня утром" } as DirectorJob["opts"] }),
  );
  service.on(`DELETE ${JOB}`, { ok: true });
  fireEvent.click(screen.getAllByLabelText("Убрать из списка")[0] as HTMLElement);
  await wait();
  expect(screen.getByLabelText("Идея ролика")).toHaveProperty("value", "Кофейня утром");
  expect(screen.queryByText("Сценарий и раскадровка")).toBeNull();
  expect(sent("update")).toEqual([]);
});
