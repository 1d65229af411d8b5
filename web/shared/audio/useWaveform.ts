import { useEffect, useMemo, useReducer } from "react";
import { useLatest } from "@/shared/hooks";
import { decodeWaveform, placeholderWaveform } from "./waveform";

export type FetchBytes = (url: string) => Promise<Uint8Array>;

const MAX_DECODED_BYTES = 60 * 1024 * 1024;

const waveformCache = new Map<string, number[]>();

async function cacheWaveform(url: string, fetchBytes: FetchBytes): Promise<void> {
  const bytes = await fetchBytes(url);
  if (bytes.length <= MAX_DECODED_BYTES) waveformCache.set(url, await decodeWaveform(bytes));
}

/** A file that is too large, out of reach or not decodable keeps its estimated bars; it may still play. */
export function useWaveform(url: string, fetchBytes: FetchBytes): { bars: number[]; exact: boolean } {
  const [, redraw] = useReducer((count: number) => count + 1, 0);
  const latestFetch = useLatest(fetchBytes);
  const estimated = useMemo(() => placeholderWaveform(url), [url]);

  useEffect(() => {
    if (!waveformCache.has(url)) cacheWaveform(url, latestFetch.current).then(redraw, () => {});
  }, [url, latestFetch]);

  const decoded = waveformCache.get(url);
  return { bars: decoded ?? estimated, exact: decoded !== undefined };
}
