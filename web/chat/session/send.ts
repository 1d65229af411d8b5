import { toast } from "@/shared/events";
import {
  ApiError,
  type Attachment,
  type ChatRequest,
  type Message,
  NO_CONNECTION_TEXT,
  newRid,
  OfflineError,
  type StreamEvent,
  stopOnServer,
  streamChat,
} from "@/shared/service";
import { applyStreamEvent, EventBatch, FLUSH_MS, patched, without } from "@/shared/store";
import { notifyAnswered, suggestMemory } from "./afterAnswer";
import type { ChatSession } from "./ChatSession";
import { withStreamsEnded } from "./messages";
import { currentModels, isPrivate, wantsSearch } from "./state";
import { OpenTurn } from "./turn";

const LONG_ANSWER_CHARS = 6000;
const LONG_ANSWER_FLUSH_MS = 140;

/** These change what an answer is, not only how much of it there is, so they are shown at once. */
const URGENT_EVENTS = new Set<StreamEvent["e"]>(["start", "done", "error", "pending"]);

export interface Ask extends Pick<ChatRequest, "answerTo" | "merge" | "replace"> {
  text?: string;
  attachments?: Attachment[];
  /** The compared models or the current one, unless given. */
  models?: string[];
}

function requestFor({ state, setup }: ChatSession, ask: Ask, rid: string): ChatRequest {
  const { text = "", attachments = [], models = currentModels(state), ...target } = ask;
  const { assistant, projectId } = setup.seed;
  return {
    models,
    content: text,
    attachments,
    chatId: state.chatId,
    ...target,
    rid,
    code: setup.code || undefined,
    search: wantsSearch(state, setup) || undefined,
    ...(!state.chatId && { private: state.privateOn || undefined, assistant, projectId }),
  };
}

function failureText(error: unknown): unknown {
  if (error instanceof ApiError) return error;
  if (error instanceof OfflineError) return NO_CONNECTION_TEXT;
  return "Связь прервалась - вопрос вернулся в поле ввода, отправьте его ещё раз";
}

/** One request to the models: asked → stored → answering → answered, stopped, cut or failed. */
class Send {
  readonly #session: ChatSession;
  readonly #ask: Ask;
  readonly #rid = newRid();
  readonly #abort = new AbortController();
  readonly #batch = new EventBatch((events) => this.#apply(events));
  readonly #turn: OpenTurn;
  #questionId: string | undefined;
  #countedChars = 0;
  #answered = false;

  constructor(session: ChatSession, ask: Ask) {
    const { text = "", attachments = [], answerTo } = ask;
    this.#session = session;
    this.#ask = ask;
    this.#questionId = answerTo;
    this.#turn = new OpenTurn(session, { stop: () => this.#stop() }, answerTo ? undefined : { text, attachments });
  }

  async run(): Promise<void> {
    const session = this.#session;
    const { signal } = this.#abort;
    const startedAt = Date.now();
    const restoreReplaced = this.#removeReplaced();

    const request = requestFor(session, this.#ask, this.#rid);
    const failure = await streamChat(request, (event) => this.#take(event), signal).catch((error: unknown) => error);
    this.#batch.flush();

    // A cut can look like an orderly end, so what counts is whether an answer has begun. If so, it is resumed.
    if (!this.#turn.hasAnswers) {
      restoreReplaced();
      if (!signal.aborted) {
        this.#turn.withdraw();
        toast(failureText(failure));
      }
    }
    if (signal.aborted) session.updateMessages(withStreamsEnded);
    this.#turn.end();

    if (!this.#answered || signal.aborted) return;
    notifyAnswered(session.state.chatId, Date.now() - startedAt);
    if (this.#questionId && this.#mayTellOfUser()) void suggestMemory(session, this.#questionId);
  }

  #stop(): void {
    stopOnServer({ rid: this.#rid, ids: [...this.#session.resumed.keys()] });
    this.#abort.abort();
  }

  /** Gives the function that puts the answer back in its place. */
  #removeReplaced(): () => void {
    const session = this.#session;
    const place = session.messages.findIndex(({ id }) => id === this.#ask.replace);
    const replaced = session.messages[place];
    if (!replaced) return () => {};
    session.updateMessages((messages) => without(messages, replaced.id));
    return () => session.updateMessages((messages) => messages.toSpliced(place, 0, replaced));
  }

  #take(event: StreamEvent): void {
    if (event.e === "auto") {
      this.#session.update({ model: event.model });
    } else if (event.e === "chat") {
      this.#batch.flush();
      this.#questionId ??= event.questionId;
      this.#turn.stored(event);
    } else {
      if (event.e === "start") this.#turn.receives(event.id);
      if (event.e === "done") this.#answered = true;
      this.#batch.add(event, () => this.#delayAfter(event));
      if (URGENT_EVENTS.has(event.e)) this.#batch.flush();
    }
  }

  #delayAfter(event: StreamEvent): number {
    if (event.e === "text") this.#countedChars += event.t.length;
    return this.#countedChars > LONG_ANSWER_CHARS ? LONG_ANSWER_FLUSH_MS : FLUSH_MS;
  }

  #apply(events: StreamEvent[]): void {
    const step = (messages: Message[], event: StreamEvent) => {
      const next = applyStreamEvent(messages, event, this.#questionId);
      return event.e === "start" && this.#ask.merge ? patched(next, event.id, { params: { merged: true } }) : next;
    };
    this.#session.updateMessages((messages) => events.reduce(step, messages));
  }

  /** Only the user's own new words, in an ordinary chat, are looked through for something to remember. */
  #mayTellOfUser(): boolean {
    const { setup, state } = this.#session;
    return Boolean(this.#ask.text?.trim()) && !this.#ask.answerTo && !setup.code && !isPrivate(state);
  }
}

/** Does nothing while the view is busy. Never fails: what goes wrong is shown to the user. */
export async function sendQuestion(session: ChatSession, ask: Ask): Promise<void> {
  if (!session.busy) await new Send(session, ask).run();
}
