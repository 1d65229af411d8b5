import { inTurns, type Measure } from "../figure.ts";
import { Floor } from "../floor.ts";
import { settle } from "../usage.ts";

const FILE_SIZE = 100_000_000;

/** Runs in the application's page and in the floor's. */
async function roundTripMs(): Promise<number> {
  const calls = 500;
  const bridge = Reflect.get(window, "__qorn");
  const { echo } = Reflect.get(window, "webkit").messageHandlers;
  const startedAt = performance.now();
  for (let call = 0; call < calls; call++) await (bridge ? bridge.invoke("plugin:app|version") : echo.postMessage(""));
  return (performance.now() - startedAt) / calls;
}

/** Runs in the application's page and in the floor's. */
async function readMs(path: string, size: number): Promise<number> {
  const bridge = Reflect.get(window, "__qorn");
  const startedAt = performance.now();
  const response: Response = await (bridge
    ? bridge.invokeWithBytes("plugin:fs|read_file", { path })
    : fetch(`/bytes/${size}`));
  const { byteLength } = await response.arrayBuffer();
  if (byteLength !== size) throw new Error(`Read ${byteLength} bytes`);
  return performance.now() - startedAt;
}

export const measure: Measure = async ({ app, desktop }) => {
  const path = desktop.writeFile(app.dataPath("large.bin"), Buffer.alloc(FILE_SIZE, 1));
  const floor = await Floor.start(desktop);
  const page = await app.launch();
  await settle(app.process);

  const roundTrip = await inTurns(9, {
    value: () => page.evaluate(roundTripMs),
    floor: () => floor.evaluate(roundTripMs),
  });
  const read = await inTurns(5, {
    value: () => page.evaluate(readMs, path, FILE_SIZE),
    floor: () => floor.evaluate(readMs, path, FILE_SIZE),
  });
  const goal = { ratio: 2 };
  return [
    { name: "A command's round trip", unit: "ms", ...roundTrip, goal },
    { name: "A page reads a 100 MB file", unit: "ms", ...read, goal },
  ];
};
