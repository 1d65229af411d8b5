import "@/shared/testing/inApp";
import { beforeEach, expect, onTestFinished, test, vi } from "vitest";
import {
  collectEvents,
  type FakeBridge,
  type FakeService,
  fakeBridge,
  fakeService,
  reply,
  streamOf,
} from "@/shared/testing";
import { Agent } from "./Agent";

const POST = "POST /api/agent";
const POLL = "GET /api/agent";
const STOP = { runId: "r", stop: true };

const begun = { e: "run", runId: "r" };
const waits = { e: "await" };
const call = (id: string, confirm?: string) => ({
  e: "tool_call",
  id,
  name: "browser_click",
  input: { target: id },
  confirm,
});

let agent: Agent;
let leave: () => void;
let bridge: FakeBridge;
let service: FakeService;

beforeEach(() => {
  agent = new Agent();
  leave = agent.attach();
  bridge = fakeBridge({ agent_browser_call: { tag: "a", text: "Ещё" } });
  service = fakeService();
});

/** Answers the requests in turn, and any further one with an empty stream. */
function start(...answers: (() => unknown)[]) {
  service.on(POST, () => (answers.shift() ?? streamOf())());
  return agent.start({ model: "m", content: "Задача", chatId: null, attachments: [] }, { onEvent() {}, onLog() {} });
}

const clicks = () => bridge.calls("agent_browser_call").flatMap(({ op, args }) => (op === "click" ? [args] : []));
const laterBodies = () =>
  service
    .sent(POST)
    .slice(1)
    .map(({ body }) => body);

async function withoutWaiting<Result>(work: () => Promise<Result>): Promise<Result> {
  vi.useFakeTimers({ toFake: ["setTimeout"] });
  onTestFinished(() => void vi.useRealTimers());
  let ended = false;
  const result = work().finally(() => {
    ended = true;
  });
  while (!ended) await vi.advanceTimersByTimeAsync(2000);
  return result;
}

test.each([
  [{ status: "paused" }, "paused", 1],
  [{ status: "archived" }, "done", 1],
  [reply(404), "error", 1],
  [reply(500), "error", 90],
  [{ status: "running" }, "error", 90],
])("a broken stream is followed by polling: %o", async (answer, end, polls) => {
  service.on(POLL, answer);
  expect(await withoutWaiting(() => start(streamOf(begun)))).toBe(end);
  expect(service.sent(POLL)).toHaveLength(polls);
});

test("results that were lost on their way are sent again without a second click", async () => {
  service.on(POLL, { status: "waiting", pending: [call("1"), call("2")] });
  const lost = () => new TypeError("connection lost");
  await withoutWaiting(() => start(streamOf(begun, call("1"), waits), lost, streamOf({ e: "done" })));
  expect(clicks()).toEqual([{ target: "1" }, { target: "2" }]);
  expect(laterBodies().at(-1)).toMatchObject({ runId: "r", toolResults: [{ id: "1" }, { id: "2" }] });
});

test("a run ends at a refusal, and after 400 requests", async () => {
  const toasts = collectEvents("toast");
  expect(await start(streamOf(begun, waits), reply(402, { error: "Лимит исчерпан" }))).toBe("error");
  expect(toasts).toMatchObject([{ message: "Лимит исчерпан" }]);
  expect(await start(...Array(401).fill(streamOf(begun, waits)))).toBe("error");
  expect(service.sent(POST)).toHaveLength(2 + 400);
});

test("a stop lets the running call finish, skips the rest and sends no results, but the stop, once", async () => {
  bridge.on("agent_browser_wait", () => clicks().length === 2 && agent.stop());
  expect(await start(streamOf(begun, call("1"), call("2"), call("3"), waits))).toBe("stopped");
  expect(clicks()).toHaveLength(2);
  expect(laterBodies()).toEqual([STOP]);
});

test("a stop pressed twice before the run has its name is sent once it has one, and once only", async () => {
  const run = start(streamOf(begun, call("1"), waits));
  agent.stop();
  agent.stop();
  expect(await run).toBe("stopped");
  expect([clicks(), laterBodies()]).toEqual([[], [STOP]]);
});

test.each([
  ["handing back", () => agent.handBack(), "done", 1],
  ["a stop", () => agent.stop(), "stopped", 0],
  ["leaving the chat", () => leave(), "stopped", 0],
])("a take-over holds a call until %s", async (_, act, end, clicked) => {
  const run = start(streamOf(begun, call("1"), waits), streamOf({ e: "done" }));
  agent.takeOver();
  await vi.waitFor(() => expect(agent.state.log).toHaveLength(1));
  expect(bridge.calls("agent_browser_call")).toEqual([]);
  act();
  expect(await run).toBe(end);
  expect(clicks()).toHaveLength(clicked);
  expect(bridge.calls("agent_browser_human")).toEqual([{ on: false }, { on: true }, { on: false }]);
});

test("a question that nobody can answer stops the run", async () => {
  const asking = streamOf(begun, call("1", "Точно?"), waits);
  const run = start(asking);
  await vi.waitFor(() => expect(agent.state.prompt?.what).toBe("Точно?"));
  leave();
  expect([await run, await start(asking)]).toEqual(["stopped", "stopped"]);
  expect(clicks()).toEqual([]);
});

test("the agent goes on only with the service's view-only hosts in force", async () => {
  await agent.toggle();
  expect(agent.state.on).toBe(false);
  service.on(POLL, { readOnlyDomains: ["bank.test"] });
  await agent.toggle();
  expect([agent.state.on, bridge.calls("agent_browser_config")]).toEqual([true, [{ domains: ["bank.test"] }]]);
});
