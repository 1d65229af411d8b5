import type { LocalFile } from "@/shared/desktop";
import { openMicrophone } from "./microphone";
import { encodeWav } from "./wav";

export interface Recording {
  file: LocalFile;
  /** From the start of the take to its end, by the clock. */
  durationMs: number;
}

/** A recording in progress. Either way of ending it releases the microphone. */
export interface Take {
  /** At the microphone's own sample rate unless another is given. Null when no sound arrived. */
  finish(rate?: number): Recording | null;
  discard(): void;
}

export async function startTake(): Promise<Take> {
  const blocks: Float32Array[] = [];
  const microphone = await openMicrophone((block) => blocks.push(block));
  const startedAt = Date.now();
  return {
    discard: microphone.close,
    finish(rate) {
      microphone.close();
      if (blocks.length === 0) return null;
      const durationMs = Date.now() - startedAt;
      const data = encodeWav(blocks, microphone.sampleRate, rate);
      return { file: { name: "voice.wav", type: "audio/wav", data }, durationMs };
    },
  };
}
