// The steps that every kind of turn shares, whoever answers it.
import { type StreamEvent, stopOnServer } from "@/shared/service";
import { patched, refreshChats, refreshMe, temporaryQuestion, without } from "@/shared/store";
import type { ChatSession } from "./ChatSession";
import type { Question } from "./Draft";
import { resumeAnswers } from "./resume";
import type { Turn } from "./state";

export type ChatEvent = Extract<StreamEvent, { e: "chat" }>;

/** A turn from its question to its end. The view is busy for as long as one is open. */
export class OpenTurn {
  readonly #session: ChatSession;
  /** The question, and the id of its message: a temporary one until the service has stored it. */
  readonly #asked: (Question & { messageId: string }) | undefined;
  readonly #answerIds = new Set<string>();
  #createdChatId: string | undefined;

  /** Without a question the turn answers an earlier one. */
  constructor(session: ChatSession, turn: Turn, question?: Question) {
    this.#session = session;
    session.sticksToBottom = true;
    session.update({ turn, memory: null });
    if (!question) return;
    const message = temporaryQuestion(question.text, question.attachments);
    this.#asked = { ...question, messageId: message.id };
    session.updateMessages((messages) => [...messages, message]);
  }

  get hasAnswers(): boolean {
    return this.#answerIds.size > 0;
  }

  /** The service has stored the question, and for a first one made the chat. */
  stored({ chatId, isNew, questionId, attachments }: ChatEvent): void {
    if (isNew) {
      this.#createdChatId = chatId;
      this.#session.update({ chatId });
    }
    const asked = this.#asked;
    if (!asked || !questionId) return;
    const change = { id: questionId, attachments: attachments ?? asked.attachments };
    this.#session.updateMessages((messages) => patched(messages, asked.messageId, change));
    asked.messageId = questionId;
  }

  /** Call it before the answer enters the list, or it would be resumed as well. */
  receives(answerId: string): void {
    this.#answerIds.add(answerId);
    this.#session.ownStreams.add(answerId);
  }

  /** Moves the question from the thread back to the composer, also when the service had stored it before the cut. */
  withdraw(): void {
    const asked = this.#asked;
    if (!asked) return;
    this.#session.updateMessages((messages) => without(messages, asked.messageId));
    this.#session.draft.giveBack(asked);
  }

  /** Answers that are still streaming go on as resumed ones, and are cached when those end. */
  end(): void {
    const session = this.#session;
    const isCut = session.messages.some(({ id, status }) => status === "streaming" && this.#answerIds.has(id));
    for (const id of this.#answerIds) session.ownStreams.delete(id);
    resumeAnswers(session);
    session.update({ turn: null });
    if (!isCut) session.cache();
    void refreshMe();
    void refreshChats();
    if (this.#createdChatId) session.host?.onCreated(this.#createdChatId);
  }
}

/** Resumed answers are not ended here: they end when the service has ended them. */
export function stopAnswering(session: ChatSession): void {
  const { turn } = session.state;
  if (turn) turn.stop();
  else stopOnServer({ ids: [...session.resumed.keys()] });
}
