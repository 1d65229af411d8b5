import { setTimeout as sleep } from "node:timers/promises";

/** Long enough for a loaded machine. Lower it through the environment while writing a journey. */
export const PATIENCE_MS = Number(process.env.JOURNEY_PATIENCE_MS ?? 30_000);

type Missing = undefined | null | false;

/** Asks again and again, also after an error, until there is an answer other than `undefined`, `null` or `false`. */
export async function until<T>(
  what: string,
  ask: () => Promise<T | Missing> | T | Missing,
  timeoutMs = PATIENCE_MS,
): Promise<T> {
  const failure = new Error(`Gave up waiting for ${what}`);
  const deadline = Date.now() + timeoutMs;
  do {
    try {
      const answer = await ask();
      if (answer !== undefined && answer !== null && answer !== false) return answer;
      failure.cause = undefined;
    } catch (error) {
      failure.cause = error;
    }
    await sleep(40);
  } while (Date.now() < deadline);
  throw failure;
}
