const LEAST_THRESHOLD = 0.018;
const OVER_NOISE = 3;
const NOISE_ADAPTATION = 0.03;
const SPEECH_MS = 150;
/** The answer leaks from the speakers into the microphone, so an interruption must be louder and longer. */
const INTERRUPTION = { louder: 2.4, speechMs: 300 };
const PAUSE_MS = 900;
const LONGEST_MS = 60_000;

type Finding = { kind: "start" } | { kind: "end"; utterance: Float32Array[] };

export function loudnessOf(block: Float32Array): number {
  return Math.sqrt(block.reduce((sum, sample) => sum + sample * sample, 0) / block.length);
}

/** Finds utterances in a flow of blocks by their loudness over the room's noise. */
export class SpeechDetector {
  readonly #blockMs: number;
  #noise = 0.01;
  #voicedMs = 0;
  #silentMs = 0;
  #utterance: Float32Array[] | null = null;

  constructor(blockMs: number) {
    this.#blockMs = blockMs;
  }

  hear(block: Float32Array, loudness: number, isAnswering: boolean): Finding | null {
    this.#measure(loudness, isAnswering);
    const utterance = this.#utterance;
    if (!utterance) {
      if (this.#voicedMs <= (isAnswering ? INTERRUPTION.speechMs : SPEECH_MS)) return null;
      this.#utterance = [block];
      return { kind: "start" };
    }
    utterance.push(block);
    if (this.#silentMs <= PAUSE_MS && utterance.length * this.#blockMs <= LONGEST_MS) return null;
    this.reset();
    return { kind: "end", utterance };
  }

  /** Drops an unfinished utterance. What is known of the noise stays. */
  reset(): void {
    this.#utterance = null;
    this.#voicedMs = 0;
    this.#silentMs = 0;
  }

  #measure(loudness: number, isAnswering: boolean): void {
    const isWaiting = !this.#utterance;
    const threshold = Math.max(LEAST_THRESHOLD, this.#noise * OVER_NOISE) * (isAnswering ? INTERRUPTION.louder : 1);
    if (isWaiting && !isAnswering) this.#noise += (loudness - this.#noise) * NOISE_ADAPTATION;
    if (loudness > threshold) {
      this.#voicedMs += this.#blockMs;
      this.#silentMs = 0;
    } else {
      this.#silentMs += this.#blockMs;
      if (isWaiting) this.#voicedMs = Math.max(0, this.#voicedMs - this.#blockMs);
    }
  }
}
