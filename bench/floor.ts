import type { Desktop } from "../tests/journeys/harness/desktop.ts";
import { inProject } from "../tests/journeys/harness/project.ts";
import type { Program } from "../tests/journeys/harness/session.ts";
import { until } from "../tests/journeys/harness/until.ts";

/** A run of `floor.cpp`. */
export class Floor {
  readonly program: Program;
  /** From the start of the process. */
  readonly firstPaintMs: number;

  private constructor(program: Program, firstPaintMs: number) {
    this.program = program;
    this.firstPaintMs = firstPaintMs;
  }

  static async start(desktop: Desktop, views = 1): Promise<Floor> {
    const startedAt = Date.now();
    const program = desktop.session.start(inProject("build/dev/bench-floor"), [String(views)]);
    const paintedAt = await until("the floor to paint", () => program.lines[0]);
    return new Floor(program, Number(paintedAt) - startedAt);
  }

  /** As a page's `evaluate`. */
  async evaluate<Result, Args extends unknown[]>(
    run: (...args: Args) => Result,
    ...args: Args
  ): Promise<Awaited<Result>> {
    const answered = this.program.lines.length;
    const source = JSON.stringify(`(${run})`);
    this.program.write(`return eval(${source})(...${JSON.stringify(args)})\n`);
    return JSON.parse(await until("the floor to answer", () => this.program.lines[answered]));
  }
}
