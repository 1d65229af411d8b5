import { useRef, useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useAction, useIsMounted, useLatest, usePolling } from "@/shared/hooks";
import { addEpisodes, deleteSeries, editSeries, readSeries, type Series, type SeriesEdit, scriptEpisode } from "./api";
import { isBeingShot } from "./episodes";

const POLL_MS = 8000;

export interface SeriesPageEvents {
  onChange: (series: Series) => void;
  onDeleted: () => void;
  onOpenJob: (id: string) => void;
}

type Action = `ep${number}` | "more";

export function useSeriesPage(series: Series, events: SeriesPageEvents) {
  const { id } = series;
  const [error, setError] = useState<ErrorInfo | null>(null);
  const [lastAction, setLastAction] = useState<Action | null>(null);
  const showError = (thrown: unknown) => setError(errorInfo(thrown));

  // A reply that comes after the page was left must not take the user anywhere.
  const latestEvents = useLatest(events);
  const isShown = useIsMounted();
  const listener = () => (isShown.current ? latestEvents.current : undefined);

  const changeCount = useRef(0);
  function takeChange(changed: Series) {
    changeCount.current++;
    listener()?.onChange(changed);
  }

  usePolling(
    async (signal) => {
      const changesBefore = changeCount.current;
      const polled = await readSeries(id, signal);
      if (changesBefore === changeCount.current) listener()?.onChange(polled);
    },
    series.episodes.some(isBeingShot) ? POLL_MS : null,
    id,
  );

  // The click on "Снять серию" is also the blur that saves the synopsis, and the script must follow the new one.
  const lastEdit = useRef<Promise<boolean>>(null);
  async function edit(change: SeriesEdit) {
    setError(null);
    // In turn, or an earlier reply could undo a later edit.
    const saving = Promise.resolve(lastEdit.current)
      .then(() => editSeries(id, change))
      .then(takeChange)
      .then(
        () => true,
        (thrown) => {
          showError(thrown);
          return false;
        },
      );
    lastEdit.current = saving;
    await saving;
    if (lastEdit.current === saving) lastEdit.current = null;
  }

  const [run, isRunning] = useAction(async (action: Action, work: () => Promise<void>) => {
    setLastAction(action);
    setError(null);
    if (await (lastEdit.current ?? true)) await work();
  }, showError);

  const [remove] = useAction(async () => {
    const question = `Удалить сериал «${series.title}»? Снятые серии останутся в «Моих видео».`;
    if (!(await confirmDialog(question, { ok: "Удалить", danger: true }))) return;
    setError(null);
    await deleteSeries(id);
    listener()?.onDeleted();
  }, showError);

  return {
    error,
    busy: isRunning ? lastAction : null,
    edit,
    remove,
    addEpisodes: () => run("more", async () => takeChange(await addEpisodes(id))),
    script: (n: number) =>
      run(`ep${n}`, async () => {
        const job = await scriptEpisode(id, n);
        listener()?.onOpenJob(job);
      }),
  };
}
