import { isAbortError } from "@/shared/errors";
import { toast } from "@/shared/events";
import { createStore, type ExternalStore } from "@/shared/hooks";
import { type Attachment, type Message, type StreamEvent, streamChat } from "@/shared/service";
import {
  applyStreamEvent,
  cacheMessages,
  loadCachedMessages,
  patched,
  refreshChats,
  refreshMe,
  temporaryQuestion,
  trackPendingIn,
  without,
} from "@/shared/store";
import { fetchMessages } from "./api";
import type { MediaOptions } from "./types";

interface SessionState {
  /** Null for a new session, which the service creates with its first generation. */
  chatId: string | null;
  /** What the cache or the service gave. */
  loaded: Message[];
  /** What was generated since the session was opened. Kept apart, so that a slow load cannot wipe it. */
  added: Message[];
  loading: boolean;
  /** What the last load of the messages threw, else null. What was shown stays. */
  error: unknown;
  busy: boolean;
}

/** The open session of one tool: its messages, their loading, and the one generation that may be streaming. */
export class Session {
  readonly state: ExternalStore<SessionState>;
  /** The masks of the questions asked here, by question id. A question's own copy of its options has none. */
  readonly sentMasks = new Map<string, string>();
  /** Counts the openings. Work that began under an earlier one no longer touches the messages. */
  #visit = 0;
  /** The opening whose messages the service has given: the cache no longer stands in for them. */
  #answered = 0;
  #stream: AbortController | undefined;

  constructor(chatId: string | null) {
    this.state = createStore<SessionState>({
      chatId,
      loaded: [],
      added: [],
      loading: chatId !== null,
      error: null,
      busy: false,
    });
  }

  #set(change: Partial<SessionState>) {
    this.state.set({ ...this.state.get(), ...change });
  }

  async open(chatId: string | null): Promise<void> {
    const visit = ++this.#visit;
    this.#set({ chatId, loaded: [], added: [], loading: chatId !== null, error: null });
    if (chatId === null) return;

    void loadCachedMessages(chatId).then((cached) => {
      if (cached && visit === this.#visit && this.#answered !== visit) this.#set({ loaded: cached });
    });
    await this.#fetch(chatId, visit);
  }

  /** Asks the service again for the open session, keeping on screen what it shows meanwhile. */
  async reload(): Promise<void> {
    const { chatId, loading } = this.state.get();
    if (chatId === null || loading) return;
    this.#set({ loading: true });
    await this.#fetch(chatId, this.#visit);
  }

  /** A failure keeps what is shown, and says so. */
  async #fetch(chatId: string, visit: number): Promise<void> {
    try {
      const loaded = await fetchMessages(chatId);
      if (visit !== this.#visit) return;
      this.#answered = visit;
      this.#set({ loaded, loading: false, error: null });
      trackPendingIn(loaded);
      void cacheMessages(chatId, loaded);
    } catch (error) {
      if (visit === this.#visit) this.#set({ loading: false, error });
    }
  }

  /** Takes in an answer that the service finished after its stream. */
  update(message: Message): void {
    const { loaded, added } = this.state.get();
    this.#set({ loaded: patched(loaded, message.id, message), added: patched(added, message.id, message) });
  }

  async generate(content: string, attachments: Attachment[], media: MediaOptions, modelId: string): Promise<void> {
    if (this.#stream) return;
    this.#stream = new AbortController();
    const visit = this.#visit;
    const { mask, ...options } = media;
    // As the service will store them: an unset option must not erase a form's own when it is restored.
    const params = Object.fromEntries(Object.entries(options).filter(([, value]) => value !== undefined));
    const question = { ...temporaryQuestion(content, attachments), params };
    let { chatId } = this.state.get();
    let questionId = question.id;

    const edit = (change: (added: Message[]) => Message[]) => {
      // It runs for a session that was left as well: an event also informs the poller and the chat list.
      const added = change(this.state.get().added);
      if (visit === this.#visit) this.#set({ added });
    };

    const onEvent = (event: StreamEvent) => {
      if (event.e !== "chat") return edit((added) => applyStreamEvent(added, event, questionId));
      questionId = event.questionId;
      if (mask) this.sentMasks.set(questionId, mask);
      if (event.isNew || chatId === null) chatId = event.chatId;
      if (visit === this.#visit) this.#set({ chatId });
      edit((added) => patched(added, question.id, { id: questionId, attachments: event.attachments ?? attachments }));
    };

    this.#set({ busy: true, added: [...this.state.get().added, question] });
    try {
      await streamChat({ models: [modelId], content, attachments, chatId, media }, onEvent, this.#stream.signal);
    } catch (error) {
      edit((added) => without(added, question.id));
      if (!isAbortError(error)) toast(error);
    }
    this.#stream = undefined;
    this.#set({ busy: false });
    // Left and opened again meanwhile, the session was loaded with its answer half made.
    if (visit !== this.#visit && chatId !== null && chatId === this.state.get().chatId) void this.open(chatId);
    void refreshMe();
    void refreshChats();
  }

  stop(): void {
    this.#stream?.abort();
  }
}
