const ANSWER_RATE = 24_000;
/** A piece that is scheduled for this very moment would lose its beginning. */
const LEAD_SECONDS = 0.05;

function createContext(): AudioContext {
  try {
    return new AudioContext({ sampleRate: ANSWER_RATE });
  } catch {
    // At the system's own rate the engine resamples each piece.
    return new AudioContext();
  }
}

/** Plays the pieces of an answer back to back, scheduling each ahead on the sound's own clock. */
export class Speaker {
  readonly #context = createContext();
  readonly #analyser = this.#context.createAnalyser();
  readonly #pieces = new Set<AudioBufferSourceNode>();
  readonly #wave = new Uint8Array(512);
  readonly #onSilent: () => void;
  #nextStart = 0;

  /** `onSilent` comes when the last scheduled piece has played out, but not after `stop`. */
  constructor(onSilent: () => void) {
    this.#onSilent = onSilent;
    this.#analyser.fftSize = this.#wave.length;
    this.#analyser.connect(this.#context.destination);
    this.#context.resume().catch(() => {});
  }

  get isPlaying(): boolean {
    return this.#pieces.size > 0;
  }

  /** Of what sounds at this moment, from 0 to 1. */
  get peak(): number {
    this.#analyser.getByteTimeDomainData(this.#wave);
    return this.#wave.reduce((peak, value) => Math.max(peak, Math.abs(value - 128)), 0) / 128;
  }

  /** Takes 16-bit little-endian mono samples. */
  play(pcm: Uint8Array): void {
    const length = pcm.length >> 1;
    if (length === 0) return;
    const data = new DataView(pcm.buffer, pcm.byteOffset);
    const buffer = this.#context.createBuffer(1, length, ANSWER_RATE);
    const samples = buffer.getChannelData(0);
    for (let index = 0; index < length; index++) samples[index] = data.getInt16(index * 2, true) / 0x8000;

    const piece = this.#context.createBufferSource();
    piece.buffer = buffer;
    piece.connect(this.#analyser);
    piece.onended = () => {
      if (this.#pieces.delete(piece) && !this.isPlaying) this.#onSilent();
    };
    const start = Math.max(this.#context.currentTime + LEAD_SECONDS, this.#nextStart);
    piece.start(start);
    this.#nextStart = start + buffer.duration;
    this.#pieces.add(piece);
  }

  stop(): void {
    for (const piece of this.#pieces) piece.stop();
    this.#pieces.clear();
    this.#nextStart = 0;
  }

  close(): void {
    this.stop();
    this.#context.close().catch(() => {});
  }
}
