import { isPicture, type LocalFile, openInMain } from "@/shared/desktop";
import { friendlyError } from "@/shared/errors";
import { createStore } from "@/shared/hooks";
import {
  ApiError,
  type Attachment,
  type ChatRequest,
  type Message,
  newRid,
  OfflineError,
  type StreamEvent,
  stopOnServer,
  streamChat,
  upload,
} from "@/shared/service";
import { applyStreamEvent, EventBatch, patched, temporaryQuestion, without } from "@/shared/store";
import { isSignedIn, SIGN_IN_HINT } from "../session";
import { modelForImages, storedModel, storeModel } from "./models";

const FLUSH_MS = 60;
const URGENT_EVENTS = new Set<StreamEvent["e"]>(["start", "done", "error"]);
const LAST_EVENTS = new Set<StreamEvent["e"]>(["done", "error", "pending"]);
const SCREEN_QUESTION = "Что на этом экране? ";

interface QuickState {
  input: string;
  messages: Message[];
  busy: boolean;
  error: string;
  attachments: Attachment[];
  /** Uploads in flight. */
  uploading: number;
  model: string;
}

/** What outlives a single question. Replies that come after it has been replaced are for nobody. */
interface Thread {
  chatId: string | null;
}

/** One request for an answer. */
interface Turn {
  rid: string;
  abort: AbortController;
  thread: Thread;
  /** The local id of a new question, until the service names it. */
  questionId: string;
  started: boolean;
  ended: boolean;
}

type Asking = Pick<ChatRequest, "models" | "content" | "answerTo" | "replace"> & { attachments: Attachment[] };

function failureText(error: unknown, started: boolean): string {
  if (error instanceof OfflineError || error instanceof ApiError) return error.message;
  return started ? "Связь прервалась - ответ мог сохраниться: «Открыть в приложении»" : friendlyError(error);
}

const settled = (message: Message): Message =>
  message.status === "streaming" ? { ...message, status: "done" } : message;

/** The quick window's draft and its one conversation, which the service keeps as an ordinary chat. */
export class Conversation {
  readonly state = createStore<QuickState>({
    input: "",
    messages: [],
    busy: false,
    error: "",
    attachments: [],
    uploading: 0,
    model: storedModel(),
  });
  #thread: Thread = { chatId: null };
  #turn: Turn | null = null;

  type(input: string): void {
    this.#change(() => ({ input }));
  }

  showError(error: string): void {
    this.#change(() => ({ error }));
  }

  chooseModel(model: string): void {
    storeModel(model);
    this.#change(() => ({ model }));
  }

  async attach(files: LocalFile[], { screen = false } = {}): Promise<void> {
    if (files.length === 0) return;
    if (!(await isSignedIn())) return this.showError(SIGN_IN_HINT);
    const thread = this.#thread;
    for (const file of files) {
      await this.#upload(file, thread);
      if (thread !== this.#thread) return;
    }
    const hasImage = screen || files.some(isPicture);
    this.#change(({ model, input }) => ({
      model: hasImage ? modelForImages(model) : model,
      input: screen ? input || SCREEN_QUESTION : input,
    }));
  }

  /** A generation that the service went on with after its stream, finished now: only this conversation's own. */
  settle(message: Message): void {
    this.#change(({ messages }) => ({ messages: patched(messages, message.id, message) }));
  }

  detach(url: string): void {
    this.#change(({ attachments }) => ({ attachments: attachments.filter((file) => file.url !== url) }));
  }

  async send(): Promise<void> {
    const { input, attachments, model } = this.state.get();
    const content = input.trim();
    if (content || attachments.length > 0) await this.#ask({ models: [model], content, attachments });
  }

  async retry(failed: Message, model = failed.model_id ?? this.state.get().model): Promise<void> {
    if (!failed.group_id) return;
    await this.#ask({ models: [model], content: "", attachments: [], answerTo: failed.group_id, replace: failed.id });
  }

  /** Keeps the part of the answer that has arrived. */
  stop(): void {
    const turn = this.#turn;
    this.#turn = null;
    if (turn) stopOnServer({ rid: turn.rid });
    turn?.abort.abort();
  }

  /** Keeps the typed text. */
  reset(): void {
    this.stop();
    this.#forget();
    this.showError("");
  }

  /** A running answer goes on, and the main window follows it. */
  async openInMain(): Promise<void> {
    const { chatId } = this.#thread;
    if (!chatId) return;
    await openInMain(chatId);
    this.#forget();
  }

  #forget(): void {
    this.#thread = { chatId: null };
    this.#change(() => ({ messages: [], attachments: [] }));
  }

  async #upload(file: LocalFile, thread: Thread): Promise<void> {
    this.#change(({ uploading }) => ({ uploading: uploading + 1 }));
    try {
      const attachment = await upload(file);
      this.#changeIn(thread, ({ attachments }) => ({ attachments: [...attachments, attachment] }));
    } catch (error) {
      this.#changeIn(thread, () => ({ error: `${file.name}: ${friendlyError(error)}` }));
    } finally {
      this.#change(({ uploading }) => ({ uploading: uploading - 1 }));
    }
  }

  async #ask(asking: Asking): Promise<void> {
    const { busy, uploading } = this.state.get();
    if (busy || uploading > 0) return;
    const turn: Turn = {
      rid: newRid(),
      abort: new AbortController(),
      thread: this.#thread,
      questionId: asking.answerTo ?? `q${Date.now()}`,
      started: false,
      ended: false,
    };
    this.#turn = turn;
    this.#change(() => ({ busy: true, error: "", ...(!asking.answerTo && { input: "", attachments: [] }) }));
    try {
      if (await isSignedIn()) await this.#stream(asking, turn);
      else this.#fail(asking, turn, SIGN_IN_HINT);
    } catch (error) {
      if (!turn.abort.signal.aborted) this.#fail(asking, turn, failureText(error, turn.started));
    } finally {
      this.#turn = null;
      this.#change(({ messages }) => ({ busy: false, messages: messages.map(settled) }));
    }
  }

  async #stream(asking: Asking, turn: Turn): Promise<void> {
    const changeMessages = (change: (messages: Message[]) => Message[]) =>
      this.#changeIn(turn.thread, ({ messages }) => ({ messages: change(messages) }));
    const batch = new EventBatch((events) =>
      changeMessages((messages) =>
        events.reduce((all, event) => applyStreamEvent(all, event, turn.questionId), messages),
      ),
    );

    function receive(event: StreamEvent) {
      if (event.e !== "chat") {
        turn.started ||= event.e === "start";
        turn.ended ||= LAST_EVENTS.has(event.e);
        batch.add(event, () => FLUSH_MS);
        if (URGENT_EVENTS.has(event.e)) batch.flush();
        return;
      }
      turn.thread.chatId = event.chatId;
      if (asking.answerTo || !event.questionId) return;
      const { questionId: id } = event;
      changeMessages((messages) => patched(messages, turn.questionId, { id }));
      turn.questionId = id;
    }

    changeMessages((messages) =>
      asking.replace
        ? without(messages, asking.replace)
        : [...messages, { ...temporaryQuestion(asking.content, asking.attachments), id: turn.questionId }],
    );
    try {
      await streamChat({ ...asking, chatId: turn.thread.chatId, rid: turn.rid }, receive, turn.abort.signal);
    } finally {
      batch.flush();
    }
    // A connection that breaks between two events looks like a clean end.
    if (!turn.ended) throw new Error("the connection ended before the answer");
  }

  /** A question that got no answer at all returns to the draft, unless the user has begun another. */
  #fail(asking: Asking, turn: Turn, error: string): void {
    this.#changeIn(turn.thread, ({ messages, input, attachments }) =>
      turn.started || asking.answerTo
        ? { error }
        : {
            error,
            messages: without(messages, turn.questionId),
            input: input || asking.content,
            attachments: attachments.length > 0 ? attachments : asking.attachments,
          },
    );
  }

  #change(change: (state: QuickState) => Partial<QuickState>): void {
    const state = this.state.get();
    this.state.set({ ...state, ...change(state) });
  }

  #changeIn(thread: Thread, change: (state: QuickState) => Partial<QuickState>): void {
    if (thread === this.#thread) this.#change(change);
  }
}
