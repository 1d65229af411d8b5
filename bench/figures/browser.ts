import { readFileSync } from "node:fs";
import { inProject } from "../../tests/journeys/harness/project.ts";
import { until } from "../../tests/journeys/harness/until.ts";
import { AgentBrowser } from "../../tests/journeys/support/agentBrowser.ts";
import { inTurns, type Measure } from "../figure.ts";
import { Floor } from "../floor.ts";
import { memoryMiB, settle } from "../usage.ts";

const CALLS = 20;
const TABS = 12;

/** Runs in the application's page. */
async function scriptCallMs(calls: number): Promise<number> {
  const bridge = Reflect.get(window, "__qorn");
  const startedAt = performance.now();
  for (let call = 0; call < calls; call++) await bridge.invoke("agent_browser_call", { op: "read", args: {} });
  return (performance.now() - startedAt) / calls;
}

/** Runs in the floor's page. */
async function bareEvaluationMs(script: string, calls: number): Promise<number> {
  const { repeat } = Reflect.get(window, "webkit").messageHandlers;
  const startedAt = performance.now();
  await repeat.postMessage([script, calls]);
  return (performance.now() - startedAt) / calls;
}

export const measure: Measure = async ({ app, desktop, standin }) => {
  const address = `${standin.service.web.origin}/long`;
  const source = readFileSync(inProject("src/browser/page_script.js"), "utf8");
  const script = `"use strict"; { const [op, a, ATTR, HOST] = ["read", {}, "data-v1", null];\n${source}}`;

  const floor = await Floor.start(desktop);
  await floor.evaluate((url) => void setTimeout(() => location.assign(url)), address);
  // The floor paints again, and says so.
  await until("the floor to load the page", () => floor.program.lines[2]);
  const page = await app.launch();
  const browser = new AgentBrowser(page);
  await browser.showAt({ x: 0, y: 0, width: 1280, height: 840 });
  await browser.open(address);
  await settle(app.process);
  const call = await inTurns(5, {
    value: () => page.evaluate(scriptCallMs, CALLS),
    floor: () => floor.evaluate(bareEvaluationMs, script, CALLS),
  });
  await floor.program.kill("SIGTERM");
  await page.invoke("agent_browser_close");

  async function memoryAfter(rounds: number): Promise<number> {
    for (let round = 0; round < rounds; round++) {
      for (let tab = 0; tab < TABS; tab++) await browser.start(address, true);
      await until("the tabs to load", async () => (await browser.tabs()).tabs.every(({ title }) => title));
      await page.invoke("agent_browser_close");
    }
    await settle(app.process);
    return memoryMiB(app.process);
  }
  const first = await memoryAfter(1);
  const fifth = await memoryAfter(4);

  return [
    { name: "The agent reads a page", unit: "ms", ...call, goal: { ratio: 2 } },
    { name: "Memory after 12 tabs, five times", unit: "MiB", value: fifth, floor: first, goal: { ratio: 1.1 } },
  ];
};
