import { isMac, isWindows } from "@/shared/env";
import { createStore } from "@/shared/hooks";
import { BLOCK_SIZE, encodeWav, openMicrophone, SPEECH_RATE } from "@/shared/recording";
import { ApiError, OfflineError } from "@/shared/service";
import { fromBase64, toBase64 } from "@/shared/text";
import { postTurn, type TurnEvent } from "./api";
import { Speaker } from "./Speaker";
import { loudnessOf, SpeechDetector } from "./SpeechDetector";

export type Phase = "starting" | "listening" | "thinking" | "speaking" | "paused" | "error";

export interface ConversationState {
  phase: Phase;
  /** An answer goes on during a pause, so this is not always the phase. */
  paused: boolean;
  hasMicrophone: boolean;
  you: string;
  ai: string;
  error: string;
}

/** Only the Mac and Windows ask the user to let an application use the microphone. */
const MICROPHONE_ADVICE = isMac
  ? "Разрешите его Тевло: Системные настройки - Конфиденциальность и безопасность - Микрофон"
  : isWindows
    ? "Разрешите его Тевло: Параметры - Конфиденциальность - Микрофон"
    : "Проверьте, что он подключён и выбран для записи в настройках звука";
const NO_MICROPHONE_TEXT = `Нет доступа к микрофону. ${MICROPHONE_ADVICE}, затем откройте голосовой режим снова.`;

/** The devices of a conversation that has started. */
interface Line {
  sampleRate: number;
  detector: SpeechDetector;
  speaker: Speaker;
}

/** A spoken conversation: hears an utterance, sends it as a turn and plays the answer, until the user speaks again. */
export class Conversation {
  readonly store = createStore<ConversationState>({
    phase: "starting",
    paused: false,
    hasMicrophone: false,
    you: "",
    ai: "",
    error: "",
  });
  /** Where the service keeps the turns; known once one is done. */
  chatId: string | null = null;
  readonly #session = Math.random().toString(36).slice(2, 14);
  readonly #voice: () => string;
  #line: Line | null = null;
  #turn: AbortController | null = null;
  #loudness = 0;

  constructor(voice: () => string) {
    this.#voice = voice;
  }

  /** Of whoever speaks, from 0 to 1. */
  get level(): number {
    const isSpeaking = this.store.get().phase === "speaking";
    return Math.min(1, isSpeaking ? (this.#line?.speaker.peak ?? 0) * 1.4 : this.#loudness * 9);
  }

  /** Returns the function that ends it, which releases even a microphone that opens later. */
  start(): () => void {
    const life = new AbortController();
    this.#connect(life.signal).catch(() => this.#update({ phase: "error", error: NO_MICROPHONE_TEXT }));
    return () => life.abort();
  }

  togglePause(): void {
    this.#line?.detector.reset();
    this.#update({ paused: !this.store.get().paused });
    if (!this.#isAnswering) this.#rest();
  }

  listenAgain(): void {
    this.#stopAnswer();
    this.#update({ error: "", ai: "" });
    this.#rest();
  }

  async #connect(ended: AbortSignal): Promise<void> {
    const { sampleRate, close } = await openMicrophone((block) => this.#hear(block));
    if (ended.aborted) return close();
    ended.addEventListener("abort", close);

    const speaker = new Speaker(() => this.#restIfAnswered());
    this.#line = { sampleRate, speaker, detector: new SpeechDetector((BLOCK_SIZE / sampleRate) * 1000) };
    ended.addEventListener("abort", () => {
      this.#stopAnswer();
      speaker.close();
    });
    this.#update({ phase: "listening", hasMicrophone: true });
  }

  #hear(block: Float32Array): void {
    this.#loudness = loudnessOf(block);
    const { paused, phase } = this.store.get();
    if (!this.#line || paused || phase === "error") return;

    const finding = this.#line.detector.hear(block, this.#loudness, this.#isAnswering);
    if (finding?.kind === "end") {
      void this.#send(encodeWav(finding.utterance, this.#line.sampleRate, SPEECH_RATE));
    } else if (finding && this.#isAnswering) {
      this.#stopAnswer();
      this.#update({ phase: "listening", ai: "" });
    }
  }

  async #send(wav: Uint8Array): Promise<void> {
    const turn = new AbortController();
    this.#turn = turn;
    this.#update({ phase: "thinking", you: "…", ai: "", error: "" });
    const request = { audio: toBase64(wav), session: this.#session, chatId: this.chatId, voice: this.#voice() };
    try {
      await postTurn(request, (event) => this.#receive(event), turn.signal);
    } catch (error) {
      const isTold = error instanceof ApiError || error instanceof OfflineError;
      if (isTold && !turn.signal.aborted) this.#update({ phase: "error", error: error.message });
    }
    // An interrupted turn may end after the next one has begun.
    if (this.#turn !== turn) return;
    this.#turn = null;
    this.#restIfAnswered();
  }

  #receive(event: TurnEvent): void {
    switch (event.e) {
      case "audio":
        this.#line?.speaker.play(fromBase64(event.d));
        if (this.#line?.speaker.isPlaying) this.#update({ phase: "speaking" });
        break;
      case "text":
        this.#update({ ai: this.store.get().ai + event.t });
        break;
      case "user":
        this.#update({ you: event.t });
        break;
      case "done":
        this.chatId = event.chatId ?? this.chatId;
        break;
      case "error":
        this.#update({ error: event.message });
    }
  }

  get #isAnswering(): boolean {
    const { phase } = this.store.get();
    return phase === "thinking" || phase === "speaking";
  }

  #stopAnswer(): void {
    this.#turn?.abort();
    this.#turn = null;
    this.#line?.speaker.stop();
  }

  #restIfAnswered(): void {
    if (this.#isAnswering && !this.#turn && !this.#line?.speaker.isPlaying) this.#rest();
  }

  #rest(): void {
    this.#update({ phase: this.store.get().paused ? "paused" : "listening" });
  }

  #update(change: Partial<ConversationState>): void {
    this.store.set({ ...this.store.get(), ...change });
  }
}
