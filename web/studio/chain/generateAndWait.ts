import { type Attachment, type MediaItem, OfflineError, streamChat } from "@/shared/service";
import { fetchMessage } from "../session/api";
import type { MediaOptions } from "../session/types";

export const FAILED_TEXT = "Не получилось";

const PASS_INTERVAL_MS = 5000;
const MAX_PASSES = 240;

interface Order {
  modelId: string;
  content: string;
  options: MediaOptions;
  attachments: Attachment[];
}

/** Nothing while there is no connection: the next pass asks again. */
function askAbout(id: string) {
  return fetchMessage(id).catch((error: unknown) => {
    if (!(error instanceof OfflineError)) throw error;
  });
}

/** Moves the results of finished answers from `pending` to `media`. */
async function pollOnce(pending: Set<string>, media: MediaItem[]): Promise<void> {
  for (const id of pending) {
    const answer = await askAbout(id);
    if (answer?.status !== "done" && answer?.status !== "error") continue;
    pending.delete(id);
    if (answer.status === "done") media.push(...answer.media);
    else if (media.length === 0 && pending.size === 0) throw new Error(answer.error || FAILED_TEXT);
  }
}

/** Runs one generation to its end. Gives what has arrived, which may be nothing, once the waiting is given up. */
export async function generateAndWait(chatId: string | null, order: Order, isAlive: () => boolean) {
  const { modelId, content, options, attachments } = order;
  const result = { chatId, media: [] as MediaItem[] };
  const pending = new Set<string>();
  let failure: string | undefined;

  await streamChat({ chatId, models: [modelId], content, media: options, attachments }, (event) => {
    if (event.e === "chat") result.chatId = event.chatId;
    else if (event.e === "media") result.media.push(...event.media);
    else if (event.e === "pending") pending.add(event.id);
    else if (event.e === "error") failure = event.message;
  });
  if (failure && pending.size === 0 && result.media.length === 0) throw new Error(failure);

  for (let pass = 0; pass < MAX_PASSES && pending.size > 0 && isAlive(); pass++) {
    await new Promise((resolve) => setTimeout(resolve, PASS_INTERVAL_MS));
    await pollOnce(pending, result.media);
  }
  return result;
}
