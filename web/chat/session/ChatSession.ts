import { Agent } from "@/agent";
import { createStore, type ExternalStore } from "@/shared/hooks";
import { currentToken, type Message } from "@/shared/service";
import { cacheMessages, getStore, keepUnsentQuestion } from "@/shared/store";
import type { ChatMeta } from "../api";
import { findBuiltinAssistant } from "../prompts";
import { Draft, hasContent } from "./Draft";
import { type ChatSetup, type ChatState, isBusy, isPrivate, startState } from "./state";

/** The screen around the chat, for as long as it shows this chat. */
export interface ChatHost {
  onCreated(chatId: string): void;
  onOpen(chatId: string): void;
}

/**
 * One chat on screen, without React: its state, its messages and its draft. What can be done with it is in the
 * functions beside this file. A send keeps its session after the user has left, so it can never touch another chat.
 */
export class ChatSession {
  readonly setup: ChatSetup;
  readonly store: ExternalStore<ChatState>;
  readonly messageStore = createStore<Message[]>([]);
  readonly draft: Draft;
  readonly agent = new Agent();

  /** The answers that a running turn is receiving itself; any other streaming answer has to be resumed. */
  readonly ownStreams = new Set<string>();
  readonly resumed = new Map<string, AbortController>();

  host: ChatHost | null = null;
  sticksToBottom = true;

  readonly #token = currentToken();

  constructor(setup: ChatSetup) {
    const { prefill, assistant, atts = [] } = setup.seed;
    this.setup = setup;
    const listed = setup.chatId ? getStore().chats.find(({ id }) => id === setup.chatId) : undefined;
    this.store = createStore(startState(setup, listed?.model_id));
    this.draft = new Draft({ text: prefill ?? findBuiltinAssistant(assistant)?.starter ?? "", attachments: atts });
  }

  get state(): ChatState {
    return this.store.get();
  }

  get messages(): Message[] {
    return this.messageStore.get();
  }

  get busy(): boolean {
    return isBusy(this.state);
  }

  update(change: Partial<ChatState>): void {
    this.store.set({ ...this.state, ...change });
  }

  updateMeta(change: Partial<ChatMeta>): void {
    this.update({ meta: { ...this.state.meta, ...change } });
  }

  updateMessages(change: (messages: Message[]) => Message[]): void {
    this.messageStore.set(change(this.messages));
  }

  /** When the view goes because its session ended, the question in the composer waits for the same user. */
  leave(): void {
    if (getStore().authed !== false || !hasContent(this.draft.state)) return;
    const { text, attachments } = this.draft.state;
    keepUnsentQuestion({ text, attachments, private: isPrivate(this.state) });
  }

  /**
   * Nothing of a private chat may reach the disk, and until a chat has loaded nobody knows whether it is one. Nor may
   * an answer that ends after signing out fill the cache again.
   */
  cache(): void {
    const { chatId, phase } = this.state;
    if (chatId && phase === "ready" && !isPrivate(this.state) && this.#token === currentToken()) {
      void cacheMessages(chatId, this.messages);
    }
  }
}
