import type { Clock } from "../core/clock.ts";
import type { Collection, Send } from "../core/index.ts";
import type { MediaItem, Message, Source } from "./types.ts";

const PIECE_MS = 40;
const MOST_PIECES = 150;

/** Pieces of whole words: a few each, and more in a long text, so that it takes seconds and not minutes. */
function piecesOf(text: string): string[] {
  const words = text.split(/(?<=\s)(?=\S)/);
  const size = Math.max(3, Math.ceil(words.length / MOST_PIECES));
  return Array.from({ length: Math.ceil(words.length / size) }, (_, index) =>
    words.slice(index * size, (index + 1) * size).join(""),
  );
}

/**
 * An answer that is being written. Each change goes to its stored message and to whoever follows it, so it does not
 * depend on any one connection. Once it is done, stopped or failed, further changes are dropped.
 */
export class Answer {
  readonly message: Message;
  readonly rid: string | undefined;
  readonly #messages: Collection<Message>;
  readonly #clock: Clock;
  readonly #followers = new Set<Send>();
  readonly #streamed = Promise.withResolvers<void>();

  constructor(message: Message, messages: Collection<Message>, clock: Clock, rid?: string) {
    this.message = message;
    this.#messages = messages;
    this.#clock = clock;
    this.rid = rid;
  }

  get isOver(): boolean {
    return this.message.status === "done" || this.message.status === "error";
  }

  /** Passes on its events for as long as it is streaming. */
  async follow(send: Send): Promise<void> {
    this.#followers.add(send);
    await this.#streamed.promise;
  }

  /** Sends an event under the answer's id, and makes the changes that it stands for. */
  emit(event: { e: string; [field: string]: unknown }, changes: Partial<Message> = {}): void {
    if (this.isOver) return;
    this.#messages.update(this.message, changes);
    for (const send of this.#followers) send({ ...event, id: this.message.id });
    if (this.message.status === "streaming") return;
    this.#followers.clear();
    this.#streamed.resolve();
  }

  /** Streams the text piece by piece. Holding the step "chat.midway" stops it half way. */
  async write(text: string): Promise<void> {
    const pieces = piecesOf(text);
    for (const [index, t] of pieces.entries()) {
      await this.#clock.step(index === Math.floor(pieces.length / 2) ? "chat.midway" : "chat.piece", PIECE_MS);
      if (this.isOver) return;
      this.emit({ e: "text", t }, { content: this.message.content + t });
    }
  }

  async reason(text: string): Promise<void> {
    for (const t of piecesOf(text)) {
      await this.#clock.step("chat.piece", PIECE_MS);
      this.emit({ e: "reasoning", t }, { reasoning: (this.message.reasoning ?? "") + t });
    }
  }

  cite(sources: Source[]): void {
    this.emit({ e: "sources", s: sources }, { sources: [...this.message.sources, ...sources] });
  }

  show(media: MediaItem[], text?: string): void {
    this.emit({ e: "media", media, t: text }, { media, content: text });
  }

  /** Ends the stream. The writer goes on, and the client polls for the result. */
  postpone(): void {
    this.emit({ e: "pending" }, { status: "pending" });
  }

  fail(error: string): void {
    this.emit({ e: "error", message: error }, { status: "error", error });
  }

  finish(): void {
    this.emit({ e: "done" }, { status: "done" });
  }
}
