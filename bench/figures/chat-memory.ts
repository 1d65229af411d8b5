import { until } from "../../tests/journeys/harness/until.ts";
import { ask } from "../../tests/journeys/support/chat.ts";
import type { Measure } from "../figure.ts";
import { memoryMiB, settle } from "../usage.ts";

const ANSWERS_IN_CHAT = 10;

export const measure: Measure = async ({ app }) => {
  const page = await app.launch();

  async function memoryAfterChats(count: number): Promise<number> {
    for (let chat = 0; chat < count; chat++) {
      await page.bySelector(".hello").waitFor();
      for (let answers = 1; answers <= ANSWERS_IN_CHAT; answers++) {
        await ask(page, "Код, таблица и формула");
        await until("the answer", async () => (await page.bySelector(".a-actions").count()) === answers);
        await page.bySelector(".c-send:not(.stop)").waitFor();
      }
      await page.press("ctrl+n");
    }
    await settle(app.process);
    return memoryMiB(app.process);
  }

  const floor = await memoryAfterChats(2);
  const value = await memoryAfterChats(18);
  return [{ name: "Memory after 200 answers, against 20", unit: "MiB", value, floor, goal: { ratio: 1.1 } }];
};
