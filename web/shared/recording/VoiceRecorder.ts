import { transcribeFile } from "@/shared/service";
import { startTake, type Take } from "./take";
import { SPEECH_RATE } from "./wav";

// Anything less is a slip of the finger.
const MIN_BYTES = 2_000;
const MIN_DURATION_MS = 400;

/** Dictation: records one take at a time and has the service turn it into text. */
export class VoiceRecorder {
  #take: Take | null = null;
  /** Grows whenever a take ends, even one that still waits for the microphone. */
  #takeNumber = 0;
  #transcription: AbortController | null = null;

  get recording(): boolean {
    return this.#take !== null;
  }

  /** Fails with a text for the user. After a `stop` or `cancel` in the meantime, it resolves without `recording`. */
  async start(): Promise<void> {
    this.#endTake()?.discard();
    const takeNumber = this.#takeNumber;
    const take = await startTake();
    if (takeNumber === this.#takeNumber) this.#take = take;
    else take.discard();
  }

  /** The transcript; empty when nothing usable was recorded. */
  async stop(): Promise<string> {
    const recording = this.#endTake()?.finish(SPEECH_RATE);
    if (!recording || recording.file.data.length < MIN_BYTES || recording.durationMs < MIN_DURATION_MS) return "";

    this.#transcription = new AbortController();
    const options = { speakers: false, summary: false, dictation: true };
    const { text } = await transcribeFile(recording.file, options, this.#transcription.signal);
    return text?.trim() ?? "";
  }

  /** Drops the take. A `stop` that waits for its transcript fails with the abort error. */
  cancel(): void {
    this.#transcription?.abort();
    this.#endTake()?.discard();
  }

  #endTake(): Take | null {
    const take = this.#take;
    this.#take = null;
    this.#takeNumber++;
    return take;
  }
}
