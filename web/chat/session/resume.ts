// Answers that the service is still writing with nobody listening: after a cut, a reload, or from another window.
import { followLive, type Message, type StreamEvent } from "@/shared/service";
import { applyStreamEvent, EventBatch, isStored, patched, refreshMe, trackPendingIn } from "@/shared/store";
import type { ChatSession } from "./ChatSession";
import { isCompactMessage } from "./messages";

/** A site's chat sends its whole text again whenever a file in it changes. */
type LiveEvent = StreamEvent | { e: "files"; content: string };

const isBeingWritten = (message: Message) =>
  message.status === "streaming" && message.role === "assistant" && isStored(message) && !isCompactMessage(message);

function applyLiveEvent(messages: Message[], id: string, event: LiveEvent): Message[] {
  if (event.e === "files") return patched(messages, id, { content: event.content });
  if (event.e !== "snapshot") return applyStreamEvent(messages, event);
  return patched(messages, id, ({ reasoning, sources }) => ({
    content: event.content ?? "",
    reasoning: event.reasoning || reasoning,
    sources: event.sources ?? sources,
  }));
}

function givenUp({ status, content }: Message): Partial<Message> {
  if (status !== "streaming") return {};
  return content ? { status: "done" } : { status: "error", error: "Связь прервалась - ответ не получен" };
}

async function resumeAnswer(session: ChatSession, id: string): Promise<void> {
  const abort = new AbortController();
  session.resumed.set(id, abort);
  session.update({ resuming: true });

  const batch = new EventBatch((events) =>
    session.updateMessages((messages) => events.reduce((list, event) => applyLiveEvent(list, id, event), messages)),
  );
  const take = (event: StreamEvent) => {
    if (event.e !== "start" && event.e !== "title") batch.add(event);
  };
  const final = await followLive(id, take, abort.signal);
  batch.flush();

  if (!abort.signal.aborted) {
    session.updateMessages((messages) => patched(messages, id, final ?? givenUp));
    session.cache();
    if (final) trackPendingIn([final]);
    void refreshMe();
  }
  if (session.resumed.get(id) === abort) session.resumed.delete(id);
  session.update({ resuming: session.resumed.size > 0 });
}

/** Follows the streaming answers of the list, and lets go of those that have left it or the screen. */
export function resumeAnswers(session: ChatSession): void {
  const { resumed, ownStreams } = session;
  const shown = session.host ? session.messages : [];
  for (const [id, abort] of resumed) {
    if (shown.some((message) => message.id === id)) continue;
    abort.abort();
    resumed.delete(id);
  }
  for (const { id } of shown.filter(isBeingWritten)) {
    if (!ownStreams.has(id) && !resumed.has(id)) void resumeAnswer(session, id);
  }
}
