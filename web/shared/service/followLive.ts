import { isMessage, isWellFormed } from "./eventShape";
import { discard } from "./reply";
import { apiRaw } from "./request";
import { readEvents } from "./stream";
import type { Message, StreamEvent } from "./types";

const TIME_LIMIT_MS = 15 * 60_000;
const STILL_STREAMING_PAUSE_MS = 3_000;

const backOffMs = (failures: number) => Math.min(10_000, 1_000 * 2 ** failures);

type LiveEvent = StreamEvent | { e: "end"; message?: Message | null };

/**
 * Attaches to an answer that the service is still writing, and reconnects until it is finished. Never fails: the result
 * is the finished message, or null when it is gone, the session is not valid, `signal` aborts or the time is up.
 */
export async function followLive(
  messageId: string,
  onEvent: (event: StreamEvent) => void,
  signal?: AbortSignal,
): Promise<Message | null> {
  const timeLimit = new AbortController();
  const timer = setTimeout(() => timeLimit.abort(), TIME_LIMIT_MS);
  try {
    return await follow(messageId, onEvent, AbortSignal.any(signal ? [signal, timeLimit.signal] : [timeLimit.signal]));
  } finally {
    clearTimeout(timer);
  }
}

async function follow(messageId: string, onEvent: (event: StreamEvent) => void, signal: AbortSignal) {
  let failures = 0;
  while (!signal.aborted) {
    let endedInOrder = false;
    try {
      const response = await apiRaw(`/api/messages/${encodeURIComponent(messageId)}/live`, { signal });
      if (!response.ok) discard(response);
      if (response.status === 404 || response.status === 401) return null;

      for await (const event of response.ok ? readEvents<LiveEvent>(response) : []) {
        signal.throwIfAborted();
        failures = 0;
        if (event.e !== "end") {
          if (isWellFormed(event)) onEvent(event);
          continue;
        }
        const message = isMessage(event.message) ? event.message : null;
        if (message?.status !== "streaming") return message;
        const { id, content, reasoning, sources } = message;
        onEvent({ e: "snapshot", id, content, reasoning, sources });
        endedInOrder = true;
      }
    } catch {
      endedInOrder = false;
    }
    await pause(endedInOrder ? STILL_STREAMING_PAUSE_MS : backOffMs(failures++), signal);
  }
  return null;
}

function pause(ms: number, signal: AbortSignal): Promise<void> {
  return new Promise((resolve) => {
    if (signal.aborted) return resolve();
    const finish = () => {
      clearTimeout(timer);
      signal.removeEventListener("abort", finish);
      resolve();
    };
    const timer = setTimeout(finish, ms);
    signal.addEventListener("abort", finish);
  });
}
