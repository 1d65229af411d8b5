import { createContext, useEffect, useMemo, useState } from "react";
import type { Message } from "@/shared/service";
import { blockKey, resultSeries } from "./series";
import type { ResultIndex, ResultSeries, ResultVersion } from "./types";

/** What the cards in the answers know of the chat around them. */
interface CardsHost {
  versionOf: (messageId: string, idx: number) => ResultVersion | undefined;
  /** The result that the panel shows, if it is one of this answer's. */
  openIdxIn: (messageId: string) => number | undefined;
  open: (messageId: string, idx: number) => void;
  /** Turns an open panel to the latest version, so that it moves on to the next one. */
  followLatest: () => void;
}

export const CardsContext = createContext<CardsHost | null>(null);

interface Selection {
  sid: string;
  /** Null follows the latest version. */
  v: number | null;
}

const select = (series: ResultSeries, v: number): Selection => ({
  sid: series.id,
  v: v >= series.items.length ? null : v,
});

/** Stays the same while only the texts of the results grow. */
function outlineOf({ series }: ResultIndex): string {
  return series.map(({ items }) => items.map(({ msgId, idx }) => blockKey(msgId, idx))).join(";");
}

/**
 * The results of a chat and the one that is open in the panel. A series is named after its first message, so another
 * chat closes the panel as any other loss of the series does.
 */
export function useResults(messages: readonly Message[]) {
  const index = useMemo(() => resultSeries(messages), [messages]);
  const [selection, setSelection] = useState<Selection | null>(null);

  const series = selection && index.series.find(({ id }) => id === selection.sid);
  const v = Math.min(selection?.v ?? Infinity, series?.items.length ?? 0);
  const { msgId: openId, idx: openIdx } = series?.items[v - 1] ?? {};

  useEffect(() => {
    if (selection && !series) setSelection(null);
  }, [selection, series]);

  const outline = useMemo(() => outlineOf(index), [index]);
  // biome-ignore lint/correctness/useExhaustiveDependencies: the outline stands for the index, so that a batch of a stream redraws no other answer
  const cards = useMemo<CardsHost>(
    () => ({
      versionOf(messageId, idx) {
        const entry = index.byBlock.get(blockKey(messageId, idx));
        return entry && { v: entry.v, total: entry.series.items.length };
      },
      openIdxIn: (messageId) => (messageId === openId ? openIdx : undefined),
      open(messageId, idx) {
        const entry = index.byBlock.get(blockKey(messageId, idx));
        if (entry) setSelection(select(entry.series, entry.v));
      },
      followLatest: () => setSelection((current) => current && { ...current, v: null }),
    }),
    [outline, openId, openIdx],
  );

  const onClose = () => setSelection(null);
  return { cards, shown: series && { series, v, onV: (k: number) => setSelection(select(series, k)), onClose } };
}
