// A streamed batch changes one answer. These hooks keep its cost from growing with the number of other messages.
import { useMemo, useSyncExternalStore } from "react";
import type { Message } from "@/shared/service";
import { useSession } from "./context";

/** Whether a change of a streaming answer matters to the reader of the list. */
type Matters = (before: Message, after: Message) => boolean;

function hasOnlyGrown(before: Message | undefined, after: Message, matters?: Matters): boolean {
  const isSameStream = before?.id === after.id && before.status === "streaming" && after.status === "streaming";
  return isSameStream && !matters?.(before, after);
}

/** The list, which stays the same while its streaming answers only grow: their texts in it are out of date. */
export function useSteadyMessages(matters?: Matters): Message[] {
  const { messageStore } = useSession();
  const read = useMemo(() => {
    let seen = messageStore.get();
    let steady = seen;
    return () => {
      if (messageStore.get() === seen) return steady;
      seen = messageStore.get();
      const isSame =
        seen.length === steady.length &&
        seen.every((message, place) => message === steady[place] || hasOnlyGrown(steady[place], message, matters));
      if (!isSame) steady = seen;
      return steady;
    };
  }, [messageStore, matters]);
  return useSyncExternalStore(messageStore.subscribe, read);
}

const ignoreChanges = () => () => {};

/** An answer of the steady list as it is now. Only a streaming one listens. */
export function useGrowingAnswer(answer: Message): Message {
  const { messageStore } = useSession();
  const isGrowing = answer.status === "streaming";
  const read = () => (isGrowing && messageStore.get().findLast(({ id }) => id === answer.id)) || answer;
  return useSyncExternalStore(isGrowing ? messageStore.subscribe : ignoreChanges, read);
}
