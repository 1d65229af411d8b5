import "@/shared/testing/inApp";
import { act, renderHook } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { fakeBridge, fakeService, reply, type SentRequest } from "@/shared/testing";
import { useVideoJob } from "./useVideoJob";

const LIST = "GET /api/tools/video";
const READ = "GET /api/tools/video/a";
const ACT = "POST /api/tools/video/a";
const DELETE = "DELETE /api/tools/video/a";
const FILE = { name: "эфир.mp4", size: 10, type: "video/mp4", path: "/эфир.mp4" };

const aJob = (status: string, fields = {}) => ({ job: { id: "a", status, opts: { count: 5 }, ...fields } });
const pass = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));

async function openJob(first: object, routes = {}) {
  const other = aJob("draft", { id: "b", quote: { credits: 2 } });
  const service = fakeService({ [LIST]: {}, [READ]: first, [DELETE]: {}, "GET /api/tools/video/b": other, ...routes });
  const { result, unmount } = renderHook(() => useVideoJob<{ count: number }, unknown>("clips", "a"));
  await pass();
  return { service, result, unmount };
}

beforeEach(() => void vi.useFakeTimers());

test("a job is polled through a failure until it ends, and the history is then reloaded", async () => {
  const { service, result } = await openJob(aJob("running"));
  service.on(READ, reply(500));
  await pass(3000);
  expect(result.current).toMatchObject({ job: { status: "running" }, err: null });
  service.on(READ, aJob("done"));
  await pass(3000);
  await pass(9000);
  expect(result.current.job?.status).toBe("done");
  expect([service.sent(READ).length, service.sent(LIST).length]).toEqual([3, 2]);
});

test("a poll answered with rubbish, or about another job, leaves the job and its polling as they were", async () => {
  const { service, result } = await openJob(aJob("running", { progress: 40 }));
  const rubbish = [
    {},
    { job: "много" },
    { job: { id: 7, status: ["done"] } },
    aJob("unknown"),
    aJob("done", { id: "b" }),
  ];
  for (const answer of rubbish) {
    service.on(READ, answer);
    await pass(3000);
    expect(result.current.job, JSON.stringify(answer)).toMatchObject({ id: "a", status: "running", progress: 40 });
  }
  service.on(READ, aJob("done"));
  await pass(3000);
  expect([result.current.job?.status, service.sent(READ).length]).toEqual(["done", 7]);
});

test.each([
  ["poll", "running", READ, 3000, aJob("done")],
  ["quote", "draft", ACT, 200, { quote: { credits: 99 } }],
])("a late %s leaves the job opened after it alone", async (_, status, route, delay, answer) => {
  const { service, result } = await openJob(aJob(status));
  service.on(route, () => new Promise((resolve) => setTimeout(resolve, 100, answer)));
  await pass(delay);
  await act(() => result.current.open("b"));
  await pass(100);
  expect(result.current).toMatchObject({ job: { id: "b" }, quote: { credits: 2 } });
});

test("a draft without options takes the suggested ones, and quick edits cost one quote", async () => {
  const quote = ({ body }: SentRequest) => {
    const { count = 7 } = (body as { opts: { count?: number } }).opts;
    return { opts: { count }, quote: { credits: count } };
  };
  const { service, result } = await openJob(aJob("draft", { opts: undefined }), { [ACT]: quote });
  await pass();
  expect(result.current).toMatchObject({ opts: { count: 7 }, quote: { credits: 7 } });
  for (const count of [6, 5, 4]) {
    act(() => result.current.editOpts({ count }));
    await pass(150);
  }
  await pass(50);
  expect(result.current.quote?.credits).toBe(4);
  expect(service.sent(ACT)).toHaveLength(2);
});

test("a double press starts once, and a refusal leaves the draft", async () => {
  const { service, result } = await openJob(aJob("draft"), { [ACT]: reply(402, { error: "Не хватает кредитов" }) });
  await act(() => Promise.all([result.current.start(), result.current.start()]));
  expect(service.sent(ACT)).toHaveLength(1);
  expect(result.current).toMatchObject({ job: { status: "draft" }, err: { text: "Не хватает кредитов" }, busy: false });
});

test("the history follows a deleted draft and a job that a cancel ends at once", async () => {
  const { service, result } = await openJob(aJob("running"), { [ACT]: {} });
  service.on(READ, aJob("error"));
  await act(() => result.current.cancel());
  expect(service.sent(LIST)).toHaveLength(2);

  service.on(READ, aJob("draft"));
  await act(() => result.current.open("a"));
  act(() => {
    result.current.reset();
    result.current.reset();
  });
  await pass();
  expect([service.sent(DELETE).length, service.sent(LIST).length]).toEqual([1, 3]);
});

test.each([
  [
    "a status other than 200",
    () => ({ status: 201, body: JSON.stringify(aJob("draft")) }),
    "Не удалось загрузить видео",
  ],
  ["an unreadable reply", () => ({ status: 200, body: "<html>" }), "Не удалось загрузить видео"],
  ["a refusal", () => ({ status: 413, body: '{"error":"Слишком длинное"}' }), "Слишком длинное"],
  ["a file that is gone", () => Promise.reject("Не удалось открыть файл"), "Не удалось открыть файл"],
  ["a cancel", () => Promise.reject("cancelled"), undefined],
])("an upload that ends with %s", async (_, answer, text) => {
  fakeBridge({ upload_file: answer });
  const { result } = await openJob(aJob("done"));
  await act(() => result.current.send(FILE));
  expect(result.current).toMatchObject({ job: null, upload: null });
  expect(result.current.err?.text).toBe(text);
});

test("the end of an aborted upload does not touch the next one", async () => {
  const bridge = fakeBridge({ upload_file: () => new Promise((_, reject) => setTimeout(reject, 1000, "Нет связи")) });
  const { result } = await openJob(aJob("done"));
  act(() => void result.current.send(FILE));
  act(() => result.current.abortUpload());
  bridge.on("upload_file", () => new Promise(() => {}));
  act(() => void result.current.send({ ...FILE, name: "другой.mov" }));
  await pass(1000);
  expect(bridge.calls("upload_cancel")).toEqual([{ id: bridge.calls("upload_file")[0]?.id }]);
  expect(result.current).toMatchObject({ upload: { name: "другой.mov" }, err: null });
});

test("an upload that ends after a job was picked from the history leaves that job open", async () => {
  let finish: (answer: object) => void = () => {};
  fakeBridge({ upload_file: () => new Promise((resolve) => (finish = resolve)) });
  const { service, result } = await openJob(aJob("done"));
  act(() => result.current.reset());
  act(() => void result.current.send(FILE));
  await act(() => result.current.open("b"));
  await act(async () => finish({ status: 200, body: JSON.stringify(aJob("draft", { id: "new" })) }));
  expect(result.current).toMatchObject({ job: { id: "b" }, quote: { credits: 2 }, upload: null });
  expect(service.sent(LIST)).toHaveLength(2);
});

test.each([
  ["still runs", "running", "Сервис занят"],
  ["has ended meanwhile", "done", undefined],
])("a refused cancel of a job that %s", async (_, status, text) => {
  const { service, result } = await openJob(aJob("running"), { [ACT]: reply(503, { error: "Сервис занят" }) });
  service.on(READ, aJob(status));
  await act(() => result.current.cancel());
  expect(result.current).toMatchObject({ job: { status }, busy: false });
  expect(result.current.err?.text).toBe(text);
});
