import type { Message } from "@/shared/service";
import type { Generation, MediaOptions } from "./types";

/** Newest first. An answer belongs to the question that it names, or else to the last one before it. */
export function generationsOf(messages: readonly Message[]): Generation[] {
  const questions = new Map(messages.filter(({ role }) => role === "user").map((q) => [q.id, q]));
  const generations: Generation[] = [];
  let lastQuestion: Message | undefined;
  for (const message of messages) {
    if (message.role === "user") {
      lastQuestion = message;
      continue;
    }
    const q = questions.get(message.group_id ?? "") ?? lastQuestion;
    if (q) generations.push({ q, a: message });
  }
  return generations.reverse();
}

/** The options that a generation was asked with. */
export const optionsOf = ({ q }: Generation) => (q.params ?? {}) as MediaOptions;

/** Names one result in a feed. */
export const resultKey = ({ a }: Generation, index: number) => `${a.id}-${index}`;

/** An answer that ends without a result has failed, whatever its status says. */
export const hasFailed = ({ a }: Generation) => a.media.length === 0 && (a.status === "error" || a.status === "done");
