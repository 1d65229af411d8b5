import { MODEL_BY_ID } from "@/shared/catalog";
import { disposeLater, emitEvent, notify, onEvent } from "@/shared/desktop";
import { emit } from "@/shared/events";
import { ApiError, api, isMessage, type Message } from "@/shared/service";
import { refreshMe } from "./account";
import { dropPending, pendingSince, TRACK_EVENT, trackPending } from "./pending";

const POLL_INTERVAL_MS = 4_000;

/** A user who has waited longer than this has probably turned to something else. */
const ATTENTION_SPAN_MS = 20_000;

const FINISHED_EVENT = "msg-update-remote";
const OPEN_MEDIA_LIBRARY = { action: "go-7" };

const READY_TITLES: Record<string, string> = { video: "Видео готово", music: "Песня готова", voice: "Озвучка готова" };

let started = false;

/** For the main window: follows the generations of all windows for as long as the page lives. */
export function startPendingPoller(): void {
  if (started) return;
  started = true;
  void onEvent(TRACK_EVENT, trackPending);
  setInterval(async () => {
    for (const id of [...pendingSince.keys()]) await poll(id);
  }, POLL_INTERVAL_MS);
}

/** For a chat window: hears of the generations that the main window saw finish. Returns the stop function. */
export const relayPending = () =>
  disposeLater(onEvent<Message>(FINISHED_EVENT, (message) => emit("msg-update", message)));

async function poll(id: string): Promise<void> {
  try {
    const message = await api<Message>(`/api/messages/${encodeURIComponent(id)}`);
    // Meanwhile the session may have ended, or a quicker round have reported this message.
    const since = pendingSince.get(id);
    if (since !== undefined && isMessage(message) && message.status !== "pending") finish(id, message, since);
  } catch (error) {
    if (error instanceof ApiError && (error.status === 404 || error.status === 403)) dropPending(id);
  }
}

function finish(id: string, message: Message, since: number): void {
  dropPending(id);
  emit("msg-update", message);
  emitEvent(FINISHED_EVENT, message).catch(() => {});
  void refreshMe();
  if (Date.now() - since > ATTENTION_SPAN_MS || !document.hasFocus()) {
    const { title, body } = noticeOf(message);
    notify(title, body, OPEN_MEDIA_LIBRARY).catch(() => {});
  }
}

function noticeOf({ status, error, model_id }: Message) {
  const model = MODEL_BY_ID[model_id ?? ""];
  const name = model?.name ?? "Модель";
  if (status === "error") return { title: "Не получилось", body: error || `${name} не справилась` };
  return { title: READY_TITLES[model?.kind ?? ""] ?? "Картинка готова", body: `${name} закончил генерацию` };
}
