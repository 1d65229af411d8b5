import { afterEach, expect, test, vi } from "vitest";
import { buildPreviewDocument, pageOfScript } from "./preview";
import { Runner } from "./Runner";
import * as workers from "./workers";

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
