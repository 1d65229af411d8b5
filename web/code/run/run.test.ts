import { afterEach, expect, test, vi } from "vitest";
import { buildPreviewDocument, pageOfScript } from "./preview";
import { Runner } from "./Runner";
import * as workers from "./workers";
import { JS_WORKER_SOURCE } from "./workers";

afterEach(() => void vi.useRealTimers());

test("a script is stopped after 15 seconds of its own run", () => {
  vi.useFakeTimers();
  const terminate = vi.fn();
  vi.spyOn(workers, "startWorker").mockImplementation(() => ({ terminate, postMessage() {} }) as unknown as Worker);
  const runner = new Runner();
  const run = () => runner.runFile("a.js", new Map([["a.js", "for (;;);"]]));
  run();
  vi.advanceTimersByTime(10_000);
  runner.stopRun();
  run();
  vi.advanceTimersByTime(14_999);
  expect(runner.store.get().running).toBe("js");
  vi.runAllTimers();
  expect([runner.store.get().running, terminate.mock.calls.length]).toEqual([null, 2]);
  expect(runner.output.get().map(({ s }) => s)).toEqual(["▶ a.js", "Остановлено: скрипт работал дольше 15 секунд"]);
});

test("a script's page is the one that loads it, else the front page", () => {
  const files = new Map(Object.entries({ "web/Index.htm": "", "game.html": "<script src='./js/a+b.js'></script>" }));
  expect(["js/a+b.js", "other.js"].map((script) => pageOfScript(files, script))).toEqual([
    "game.html",
    "web/Index.htm",
  ]);
});

test("the console bridge comes before the page's own scripts and adds no line", () => {
  const files = new Map(
    Object.entries({ "a.html": '<!doctype html><head lang="ru">\n<script src="a.js"></script>', "a.js": "'$&'" }),
  );
  expect(buildPreviewDocument(files, "a.html")).toMatch(
    /^<!doctype html><head lang="ru"><script>.*__qorn.*<\/script>\n<script>\n'\$&'\n/,
  );
});

/** Runs a script as the script worker does, here in the test's own engine, and gives what it posts. */
async function runInWorker(script: string): Promise<string[]> {
  const posted: string[] = [];
  const listeners = new Map<string, (event: unknown) => unknown>();
  const done = new Promise<void>((resolve) => {
    const postMessage = ({ k, s }: { k: string; s?: string }) => (k === "done" ? resolve() : posted.push(`${k}: ${s}`));
    // The worker takes over the console's methods.
    vi.stubGlobal("console", { ...console });
    const scope = new Function("postMessage", "addEventListener", JS_WORKER_SOURCE);
    scope(postMessage, (name: string, listener: (event: unknown) => unknown) => listeners.set(name, listener));
  });
  await listeners.get("message")?.({ data: script });
  await done;
  return posted;
}

test.each([
  ["a thrown error", 'console.log("до");\n\nthrow new Error("Упало");', ["out: до", "err: Error: Упало (строка 3)"]],
  [
    "a failure inside a function",
    "const f = () => null.x;\nf();",
    [expect.stringMatching(/^err: TypeError: .+ \(строка 1\)$/)],
  ],
  ["a rejected promise", 'Promise.reject(new RangeError("мимо"))', ["err: RangeError: мимо (строка 1)"]],
  ["a thrown text", 'throw "просто текст"', ["err: просто текст"]],
  [
    // WebKit's stack names only the worker, but the error carries the line, and no address with it.
    "an error as WebKit makes it",
    'throw Object.assign(new Error("Упало"), { line: 4, stack: "eval code@\\neval@[native code]\\n@blob:app://x:1:2" })',
    ["err: Error: Упало (строка 4)"],
  ],
])("%s is told by its message and its line in the user's file", async (_, script, lines) => {
  expect(await runInWorker(script)).toEqual(lines);
});
