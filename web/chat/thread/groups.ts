import type { Message } from "@/shared/service";
import { isCompactMessage } from "../session/messages";

/** A question with its answers, or a compaction notice alone. */
export interface MessageGroup {
  key: string;
  question?: Message;
  answers: Message[];
  notice?: Message;
  /** It lies before the last compaction, so the model sees it only through the summary. */
  compacted: boolean;
}

export function groupMessages(messages: readonly Message[]): MessageGroup[] {
  const groups: MessageGroup[] = [];
  let current: MessageGroup | undefined;

  function open({ id }: Message, content: Pick<MessageGroup, "question" | "notice">) {
    const group = { key: id, question: content.question, notice: content.notice, answers: [], compacted: false };
    groups.push(group);
    return group;
  }

  for (const message of messages) {
    if (message.role === "user") {
      current = open(message, { question: message });
    } else if (isCompactMessage(message)) {
      for (const group of groups) group.compacted = true;
      open(message, { notice: message });
    } else {
      current ??= open(message, {});
      const named = groups.findLast(({ question }) => question && question.id === message.group_id);
      (named ?? current).answers.push(message);
    }
  }
  return groups;
}

/** Groups are built anew for every change of the list; two that hold the same messages look the same. */
export const isSameGroup = (a: MessageGroup, b: MessageGroup | undefined): boolean =>
  b !== undefined &&
  a.question === b.question &&
  a.notice === b.notice &&
  a.compacted === b.compacted &&
  a.answers.length === b.answers.length &&
  a.answers.every((answer, index) => answer === b.answers[index]);

const isMerged = ({ params }: Message) => Boolean(params?.merged);

export const plainAnswers = ({ answers }: MessageGroup) => answers.filter((answer) => !isMerged(answer));

export const mergedAnswers = ({ answers }: MessageGroup) => answers.filter(isMerged);

export const isComparison = (group: MessageGroup) => group.answers.length > 1 && plainAnswers(group).length > 1;

export const canMerge = ({ answers }: MessageGroup) =>
  answers.length > 1 && answers.every((answer) => !isMerged(answer) && answer.status === "done" && answer.content);
