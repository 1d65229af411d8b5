import { isMac, isWindows } from "@/shared/env";
import workletSource from "./capture.worklet.js?raw";

/** Samples in a block: about 43 ms at 48 kHz. */
export const BLOCK_SIZE = 2048;

const FAILURE_TEXTS = {
  unavailable: "Запись звука здесь недоступна - обновите систему или наберите текст",
  // Only the Mac and Windows ask the user to let an application use the microphone.
  denied:
    isMac || isWindows
      ? "Нет доступа к микрофону - разрешите его приложению Тевло в системных настройках (Конфиденциальность - Микрофон)"
      : "Нет доступа к микрофону - проверьте, что он подключён и выбран для записи в настройках звука",
};

export class MicrophoneError extends Error {
  override name = "MicrophoneError";
  readonly reason: keyof typeof FAILURE_TEXTS;

  constructor(reason: MicrophoneError["reason"], cause?: unknown) {
    super(FAILURE_TEXTS[reason], { cause });
    this.reason = reason;
  }
}

export interface Microphone {
  readonly sampleRate: number;
  /** Releases the device. No block arrives afterwards. */
  close(): void;
}

/** Has the engine load its sound system, which would otherwise delay the first recording. Opens no device. */
export function prepareMicrophone(): void {
  navigator.mediaDevices?.enumerateDevices?.().catch(() => {});
}

/** Delivers mono samples between -1 and 1 until closed; each block is the listener's to keep. */
export async function openMicrophone(onBlock: (samples: Float32Array) => void): Promise<Microphone> {
  if (!navigator.mediaDevices?.getUserMedia || typeof AudioWorkletNode === "undefined")
    throw new MicrophoneError("unavailable");

  // The device and the audio graph each take a while, and what is said meanwhile is lost, so they get ready together.
  const [device, graph] = await Promise.allSettled([
    navigator.mediaDevices.getUserMedia({
      audio: { echoCancellation: true, noiseSuppression: true, autoGainControl: true },
    }),
    createGraph(),
  ]);
  const close = () => {
    if (device.status === "fulfilled") for (const track of device.value.getTracks()) track.stop();
    if (graph.status === "fulfilled") graph.value.close();
  };

  try {
    if (device.status === "rejected") throw new MicrophoneError("denied", device.reason);
    if (graph.status === "rejected") throw graph.reason;
    const { context, capture } = graph.value;
    capture.port.onmessage = ({ data }: MessageEvent<Float32Array>) => onBlock(data);
    // Only nodes that lead to the speakers are run. The worklet's output is silence.
    context.createMediaStreamSource(device.value).connect(capture).connect(context.destination);
    return { sampleRate: context.sampleRate, close };
  } catch (cause) {
    close();
    throw cause instanceof MicrophoneError ? cause : new MicrophoneError("unavailable", cause);
  }
}

async function createGraph() {
  const context = new AudioContext();
  const closeContext = () => void context.close().catch(() => {});
  const capture = await createCapture(context).catch((cause) => {
    closeContext();
    throw cause;
  });
  function close() {
    capture.port.onmessage = null;
    closeContext();
  }
  return { context, capture, close };
}

async function createCapture(context: AudioContext): Promise<AudioWorkletNode> {
  const url = URL.createObjectURL(new Blob([workletSource], { type: "text/javascript" }));
  await context.audioWorklet.addModule(url).finally(() => URL.revokeObjectURL(url));
  return new AudioWorkletNode(context, "capture", {
    channelCount: 1,
    channelCountMode: "explicit",
    processorOptions: { blockSize: BLOCK_SIZE },
  });
}
