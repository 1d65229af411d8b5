import type { Account, Collection, Service } from "../core/index.ts";
import { Answer } from "./answer.ts";
import { cannedWriter } from "./canned.ts";
import type { Chat, ChatRequest, Message } from "./types.ts";

/** Writes one model's answer, which is done when the writer returns. */
export type Writer = (answer: Answer, context: { chat: Chat; question: Message }) => Promise<void> | void;

/** Takes a request by giving its writer. It is asked before anything is stored, so it may still `refuse`. */
export type Answerer = (request: ChatRequest, account: Account) => Writer | undefined;

/** The conversations that the chat, the studios, sites and code all keep their work in. */
export class Chats {
  readonly rows: Collection<Chat>;
  readonly messages: Collection<Message>;
  /** The answers that are streaming, by message id. */
  readonly running = new Map<string, Answer>();
  readonly #service: Service;
  readonly #answerers: Answerer[] = [];
  readonly #describers: ((chat: Chat) => object)[] = [];

  constructor(service: Service) {
    this.#service = service;
    this.rows = service.store.collection("chats");
    this.messages = service.store.collection("messages");
    for (const message of this.messages.all()) {
      if (message.status === "streaming" || message.status === "pending")
        this.messages.update(message, { status: "error", error: "Сервис был перезапущен" });
    }
  }

  /** The answerer that was added last is asked first. */
  answerWith(answerer: Answerer): void {
    this.#answerers.unshift(answerer);
  }

  /** For tests: the next request gets this text, or this writer. */
  answerNext(writer: string | Writer): void {
    const unused = [typeof writer === "string" ? (answer: Answer) => answer.write(writer) : writer];
    this.answerWith(() => unused.pop());
  }

  /** Adds a feature's fields to the reply for one chat. */
  describeWith(describer: (chat: Chat) => object): void {
    this.#describers.push(describer);
  }

  writerFor(request: ChatRequest, account: Account): Writer {
    for (const answerer of this.#answerers) {
      const writer = answerer(request, account);
      if (writer) return writer;
    }
    return cannedWriter(request);
  }

  describe(chat: Chat): object {
    return Object.assign(
      { ...chat, messages: this.messagesOf(chat) },
      ...this.#describers.map((describer) => describer(chat)),
    );
  }

  create(account: Account, values: Partial<Chat> = {}): Chat {
    return this.rows.add({
      accountId: account.id,
      title: "Новый чат",
      pinned: 0,
      private: 0,
      updated_at: Date.now(),
      model_id: null,
      assistant: null,
      projectId: null,
      ...values,
    });
  }

  /** A finished message, unless the values say otherwise. An answer's `group_id` is the id of its question. */
  addMessage(chat: Chat, values: Partial<Message> & Pick<Message, "role">): Message {
    return this.messages.add({
      content: "",
      model_id: null,
      group_id: null,
      attachments: [],
      sources: [],
      media: [],
      status: "done",
      created_at: Date.now(),
      params: null,
      ...values,
      accountId: chat.accountId,
      chatId: chat.id,
    });
  }

  /** Stores an empty answer, to be written through the result and ended with its `finish` or `fail`. */
  beginAnswer(chat: Chat, values: Partial<Message>, rid?: string): Answer {
    const message = this.addMessage(chat, { ...values, role: "assistant", status: "streaming" });
    const answer = new Answer(message, this.messages, this.#service.clock, rid);
    this.running.set(message.id, answer);
    answer.follow(() => {}).then(() => this.running.delete(message.id));
    return answer;
  }

  messagesOf(chat: Chat): Message[] {
    return this.messages.where({ chatId: chat.id });
  }

  remove(chat: Chat): void {
    const messages = this.messagesOf(chat);
    for (const { id } of messages) this.running.get(id)?.finish();
    this.messages.remove(...messages);
    this.rows.remove(chat);
  }
}

const instances = new WeakMap<Service, Chats>();

export function chatsOf(service: Service): Chats {
  const chats = instances.get(service) ?? new Chats(service);
  instances.set(service, chats);
  return chats;
}
