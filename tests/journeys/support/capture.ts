import type { Desktop } from "../harness/desktop.ts";
import { until } from "../harness/until.ts";
import type { Point } from "../harness/windows.ts";

/** More than the capture tool's tolerance, within which a press picks the window under it instead of a corner. */
const PAST_TOLERANCE = 3;

/**
 * Draws an area with the capture tool. The tool looks at the pointer only now and then, and takes the first corner
 * where it first sees the button held, so the pointer stays by that corner until the tool's cursor says that it draws.
 */
export async function selectArea(desktop: Desktop, from: Point, to: Point): Promise<void> {
  const cursor = await desktop.neighbours.watchCursor();
  await until("the capture tool to take the pointer", async () => cursor() === "cross");
  await desktop.mouse.move(from);
  await desktop.mouse.down();
  let nudges = 0;
  await until("the capture tool to draw", async () => {
    // Back and forth, in case it saw the button only after the first nudge.
    const by = nudges++ % 2 ? 0 : PAST_TOLERANCE;
    await desktop.mouse.move({ x: from.x + by, y: from.y + by });
    return Boolean(cursor()?.endsWith("_angle"));
  });
  await desktop.mouse.move(to);
  await desktop.mouse.up();
}
