import type { App } from "../tests/journeys/harness/app.ts";
import type { Desktop } from "../tests/journeys/harness/desktop.ts";
import type { Standin } from "../tests/journeys/harness/standin.ts";

export interface Figure {
  name: string;
  unit: string;
  value: number;
  /** What the bare engine needs for the same, measured in the same run. */
  floor: number;
  /** The most that is allowed: a multiple of the floor, or a value in the figure's unit. */
  goal: { ratio: number } | { value: number };
}

/** A desktop and a stand-in of the module's own. The application is signed in, and not launched yet. */
export interface Bench {
  desktop: Desktop;
  standin: Standin;
  app: App;
}

/** What each module of `figures/` exports as `measure`. */
export type Measure = (bench: Bench) => Promise<Figure[]>;

function median(samples: number[]): number {
  return samples.toSorted((a, b) => a - b)[samples.length >> 1] ?? Number.NaN;
}

/** The medians of both sides. They take turns, so that a change in the machine's load meets both. */
export async function inTurns(
  rounds: number,
  sides: Record<"value" | "floor", () => Promise<number>>,
): Promise<Pick<Figure, "value" | "floor">> {
  const values: number[] = [];
  const floors: number[] = [];
  for (let round = 0; round < rounds; round++) {
    floors.push(await sides.floor());
    values.push(await sides.value());
  }
  return { value: median(values), floor: median(floors) };
}

export async function medianOf(rounds: number, sample: () => Promise<number>): Promise<number> {
  const samples: number[] = [];
  for (let round = 0; round < rounds; round++) samples.push(await sample());
  return median(samples);
}
