import { useEffect, useRef, useState } from "react";
import { stopVoicePreview } from "@/shared/audio";
import { useIsMounted, usePolling } from "@/shared/hooks";
import { MicrophoneError, startTake, type Take } from "@/shared/recording";

const TICK_MS = 250;

type RecordingState =
  | { phase: "idle" | "opening" }
  | { phase: "rec"; startedAt: number; seconds: number }
  | { phase: "done"; seconds: number; file: File; url: string };

export type VoiceRecording = ReturnType<typeof useVoiceRecording>;

/** One sample of speech. Leaving releases the microphone and the sample's address. */
export function useVoiceRecording(maxSec: number, onError: (text: string | null) => void) {
  const [state, setState] = useState<RecordingState>({ phase: "idle" });
  const take = useRef<Take>(null);
  const isMounted = useIsMounted();
  useEffect(() => () => take.current?.discard(), []);

  const url = state.phase === "done" ? state.url : null;
  useEffect(() => (url ? () => URL.revokeObjectURL(url) : undefined), [url]);

  function fail(text: string) {
    setState({ phase: "idle" });
    onError(text);
  }

  async function start() {
    stopVoicePreview();
    onError(null);
    setState({ phase: "opening" });
    try {
      take.current = await startTake();
      if (isMounted.current) setState({ phase: "rec", startedAt: Date.now(), seconds: 0 });
      else take.current.discard();
    } catch (error) {
      const isDenied = error instanceof MicrophoneError && error.reason === "denied";
      fail(isDenied ? error.message : "Запись звука здесь недоступна - загрузите файл с голосом");
    }
  }

  function stop() {
    if (!take.current) return;
    const recording = take.current.finish();
    take.current = null;
    if (!recording) return fail("Запись не получилась - попробуйте ещё раз");
    const { data, name, type } = recording.file;
    const file = new File([data], name, { type });
    setState({ phase: "done", seconds: recording.durationMs / 1000, file, url: URL.createObjectURL(file) });
  }

  usePolling(
    () => {
      if (state.phase !== "rec" || !take.current) return;
      const seconds = (Date.now() - state.startedAt) / 1000;
      if (seconds >= maxSec) stop();
      else setState({ ...state, seconds });
    },
    state.phase === "rec" ? TICK_MS : null,
  );

  return { state, isActive: state.phase === "opening" || state.phase === "rec", start, stop };
}
