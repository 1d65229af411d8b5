import { useCallback, useEffect, useRef, useState } from "react";
import { useLatest } from "./useLatest";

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

/**
 * Loads on mount and whenever `key` changes; a null key loads nothing. Only the reply to the newest request counts.
 * With `keepPrevious` the old key's data stays on screen while the new one loads, as a search wants.
 */
export function useLoad<Data>(
  load: (signal: AbortSignal) => Promise<Data>,
  key: Key = "",
  { keepPrevious = false } = {},
): Loaded<Data> {
  const [state, setState] = useState<State<Data>>({ key, error: null, loading: key !== null });
  if (state.key !== key) {
    setState({ key, data: keepPrevious ? state.data : undefined, error: null, loading: key !== null });
  }

  const latest = useLatest({ load, key });
  const request = useRef<AbortController>(null);

  const reload = useCallback(async () => {
    if (latest.current.key === null) return;
    request.current?.abort();
    request.current = new AbortController();
    const { signal } = request.current;
    const settle = (outcome: Partial<State<Data>>) => {
      if (!signal.aborted) setState((now) => ({ ...now, ...outcome, loading: false }));
    };
    setState((now) => (now.loading ? now : { ...now, loading: true }));
    try {
      settle({ data: await latest.current.load(signal), error: null });
    } catch (error) {
      settle({ error });
    }
  }, [latest]);

  useEffect(() => {
    if (key === null) return;
    void reload();
    return () => request.current?.abort();
  }, [key, reload]);

  const update = useCallback((change: (data: Data) => Data) => {
    setState((now) => (now.data === undefined ? now : { ...now, data: change(now.data) }));
  }, []);

  return { data: state.data, error: state.error, loading: state.loading, reload, update };
}
