import { type ChatRequest, OfflineError, type StreamEvent, streamChat } from "@/shared/service";
import { EventBatch } from "@/shared/store";
import type { SiteEvent } from "./thread";

const TEXT_BATCH_MS = 80;

/** Streams an answer with its text gathered into batches. No other event overtakes the text that came before it. */
export async function streamSite(
  request: Omit<ChatRequest, "site">,
  onEvent: (event: StreamEvent | SiteEvent) => void,
  signal: AbortSignal,
): Promise<void> {
  const batch = new EventBatch((events) => events.forEach(onEvent));
  let isComplete = false;

  function take(event: StreamEvent | SiteEvent) {
    if (event.e === "text") {
      batch.add(event, () => TEXT_BATCH_MS);
    } else if (event.e !== "reasoning" && event.e !== "status") {
      isComplete ||= ["done", "error", "truncated"].includes(event.e);
      batch.flush();
      onEvent(event);
    }
  }

  try {
    await streamChat<SiteEvent>({ ...request, site: true }, take, signal);
    // A connection that breaks between two events reads as a clean end.
    if (!isComplete && !signal.aborted) throw new OfflineError();
  } finally {
    batch.flush();
  }
}
