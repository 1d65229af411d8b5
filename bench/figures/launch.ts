import { until } from "../../tests/journeys/harness/until.ts";
import { type Bench, inTurns, type Measure } from "../figure.ts";
import { Floor } from "../floor.ts";
import { cacheHistory } from "../history.ts";
import { settle } from "../usage.ts";

async function launchMs({ app, desktop }: Bench): Promise<number> {
  const startedAt = Date.now();
  const program = desktop.session.start(app.executable, [], app.env);
  // The driver comes afterwards, so that it takes nothing from the launch.
  await settle(program);
  const page = await app.attach();
  const shownAt = await until("the workspace", () =>
    page.evaluate(() => {
      const [mark] = performance.getEntriesByName("workspace-shown");
      return mark && performance.timeOrigin + mark.startTime;
    }),
  );
  await program.kill("SIGTERM");
  return shownAt - startedAt;
}

async function firstPaintMs({ desktop }: Bench): Promise<number> {
  const floor = await Floor.start(desktop);
  await floor.program.kill("SIGTERM");
  return floor.firstPaintMs;
}

export const measure: Measure = async (bench) => {
  await cacheHistory(bench);
  const times = await inTurns(7, {
    value: () => launchMs(bench),
    floor: () => firstPaintMs(bench),
  });
  return [
    {
      name: "Launch to the cached chat list",
      unit: "ms",
      ...times,
      goal: { ratio: 1.5 },
    },
  ];
};
