import { useCallback, useEffect, useRef, useState } from "react";
import { useLatest } from "./useLatest";
import { useWindowEvent } from "./useWindowEvent";

export interface Loaded<Data> {
  /** Undefined until the first reply for this key. A reload, also a failed one, keeps it. */
  data: Data | undefined;
  /** What the last load threw, else null. */
  error: unknown;
  loading: boolean;
  /** Never rejects. */
  reload: () => Promise<void>;
  /** Applies a change made here to the loaded data, without asking again. */
  update: (change: (data: Data) => Data) => void;
}

type Key = string | number | null;

interface State<Data> {
  key: Key;
  data?: Data;
  error: unknown;
  loading: boolean;
}

interface LoadOptions {
  /** The old key's data stays on screen while the new one loads. */
  keepPrevious?: boolean;
  /**
   * A new key leaves the earlier requests running, and a reply shows unless a newer one has already been shown:
   * a search then shows its results as they come, also while the typing goes on.
   */
  overlap?: boolean;
}

/**
 * Loads on mount and whenever `key` changes, and again after a failure when the service can be reached again; a null
 * key loads nothing. Only the reply to the newest request counts,
 * or with `overlap` any reply that no newer one has overtaken.
 */
export function useLoad<Data>(
  load: (signal: AbortSignal) => Promise<Data>,
  key: Key = "",
  { keepPrevious = false, overlap = false }: LoadOptions = {},
): Loaded<Data> {
  const [state, setState] = useState<State<Data>>({ key, error: null, loading: key !== null });
  if (state.key !== key) {
    setState({ key, data: keepPrevious ? state.data : undefined, error: null, loading: key !== null });
  }

  const latest = useLatest({ load, key });
  const requests = useRef(new Set<AbortController>());
  const asked = useRef(0);
  const shown = useRef(0);
  const abortAll = useCallback(() => {
    for (const request of requests.current) request.abort();
    requests.current.clear();
  }, []);

  const reload = useCallback(async () => {
    if (latest.current.key === null) return;
    if (!overlap) abortAll();
    const request = new AbortController();
    requests.current.add(request);
    const number = ++asked.current;
    const settle = (outcome: Partial<State<Data>>) => {
      requests.current.delete(request);
      if (request.signal.aborted || number < shown.current) return;
      shown.current = number;
      setState((now) => ({ ...now, ...outcome, loading: number !== asked.current }));
    };
    setState((now) => (now.loading ? now : { ...now, loading: true }));
    try {
      settle({ data: await latest.current.load(request.signal), error: null });
    } catch (error) {
      settle({ error });
    }
  }, [latest, overlap, abortAll]);

  useEffect(() => {
    if (key === null) return;
    void reload();
    return () => {
      if (!overlap) abortAll();
    };
  }, [key, reload, overlap, abortAll]);
  useEffect(() => abortAll, [abortAll]);

  // What failed for want of the service is asked again as soon as any request reaches it.
  useWindowEvent("net-state", (online) => {
    if (online && state.error !== null && state.key !== null) void reload();
  });

  const update = useCallback((change: (data: Data) => Data) => {
    setState((now) => (now.data === undefined ? now : { ...now, data: change(now.data) }));
  }, []);

  return { data: state.data, error: state.error, loading: state.loading, reload, update };
}
