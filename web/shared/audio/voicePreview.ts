// The one player of voice samples: starting a sample stops whichever was playing.
import { useEffect } from "react";
import { API_BASE } from "@/shared/env";
import { toast } from "@/shared/events";
import { createStore, useExternalStore } from "@/shared/hooks";
import { download, fetchBytes } from "@/shared/service";

/** The keys that callers gave their samples. */
interface PreviewState {
  playing: string | null;
  loading: string | null;
}

const IDLE: PreviewState = { playing: null, loading: null };

const state = createStore(IDLE);
let current: HTMLAudioElement | undefined;
/** Raised by every stop, so a sample that arrives late can tell that it is no longer wanted. */
let generation = 0;
let users = 0;

export const voicePreviewUrl = (modelId: string, voiceId: string) =>
  `/api/voice-preview?model=${encodeURIComponent(modelId)}&voice=${encodeURIComponent(voiceId)}`;

/** The token goes only with a path of the service; "//host" and "/\host" name other hosts. */
function fetchSample(address: string) {
  const path = address.startsWith(`${API_BASE}/`) ? address.slice(API_BASE.length) : address;
  return /^\/(?![/\\])/.test(path) ? download(path) : fetchBytes(address);
}

export function stopVoicePreview(): void {
  generation += 1;
  if (current) {
    current.onended = null;
    current.pause();
    URL.revokeObjectURL(current.src);
    current = undefined;
  }
  state.set(IDLE);
}

async function toggleVoicePreview(key: string, address: string): Promise<void> {
  const { playing, loading } = state.get();
  stopVoicePreview();
  if (key === playing || key === loading) return;

  const own = generation;
  state.set({ ...IDLE, loading: key });
  try {
    const bytes = await fetchSample(address);
    if (own !== generation) return;
    current = new Audio(URL.createObjectURL(new Blob([bytes], { type: "audio/mpeg" })));
    current.onended = stopVoicePreview;
    await current.play();
    if (own === generation) state.set({ ...IDLE, playing: key });
  } catch {
    if (own !== generation) return;
    stopVoicePreview();
    toast("Образец голоса сейчас недоступен");
  }
}

/** The sample stops when the last component that could stop it goes away. */
export function useVoicePreview() {
  useEffect(() => {
    users += 1;
    return () => {
      users -= 1;
      if (users === 0) stopVoicePreview();
    };
  }, []);
  return { ...useExternalStore(state), toggle: toggleVoicePreview, stop: stopVoicePreview };
}
