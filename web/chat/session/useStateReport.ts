import { useEffect } from "react";
import { useLatest } from "@/shared/hooks";
import type { Attachment, Message } from "@/shared/service";
import type { ChatSession } from "./ChatSession";
import type { ChatState } from "./state";

const BUSY_INTERVAL_MS = 300;

export interface ChatReport {
  msgs: Message[];
  /** The composer's attachments. */
  atts: Attachment[];
  busy: boolean;
  chatId: string | null;
  /** Until a stored chat has loaded, its messages say nothing of what it holds. */
  phase: ChatState["phase"];
  /** Why it did not load. */
  loadError?: unknown;
}

const reportOf = ({ messages, draft, busy, state }: ChatSession): ChatReport => ({
  msgs: messages,
  atts: draft.state.attachments,
  busy,
  chatId: state.chatId,
  phase: state.phase,
  ...(state.phase === "failed" && { loadError: state.loadError }),
});

/** Tells of every change: at once while idle, and no more often than the listener can bear while an answer streams. */
export function useStateReport(session: ChatSession, onState?: (report: ChatReport) => void): void {
  const latest = useLatest(onState);
  const isWanted = onState !== undefined;

  useEffect(() => {
    if (!isWanted) return;
    let seen: ChatReport | undefined;
    let timer: ReturnType<typeof setTimeout> | undefined;

    function report() {
      clearTimeout(timer);
      timer = undefined;
      latest.current?.(reportOf(session));
    }

    function check() {
      const now = reportOf(session);
      if (now.msgs === seen?.msgs && now.atts === seen.atts && now.busy === seen.busy && now.phase === seen.phase)
        return;
      // A question is told of at once: until then, the files that it took from the composer would be nowhere.
      const isAsked = now.msgs.length !== seen?.msgs.length && now.msgs.at(-1)?.role === "user";
      seen = now;
      if (now.busy && !isAsked) timer ??= setTimeout(report, BUSY_INTERVAL_MS);
      else report();
    }

    check();
    const stops = [session.store, session.messageStore, session.draft.store].map((store) => store.subscribe(check));
    return () => {
      clearTimeout(timer);
      for (const stop of stops) stop();
    };
  }, [session, isWanted, latest]);
}
