import workletSource from "./capture.worklet.js?raw";

/** Samples in a block: about 43 ms at 48 kHz. */
export const BLOCK_SIZE = 2048;

const FAILURE_TEXTS = {
  unavailable: "Запись звука здесь недоступна - обновите систему или наберите текст",
  denied:
    "Нет доступа к микрофону - разрешите его приложению Тевло в системных настройках (Конфиденциальность - Микрофон)",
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

/** Delivers mono samples between -1 and 1 until closed; each block is the listener's to keep. */
export async function openMicrophone(onBlock: (samples: Float32Array) => void): Promise<Microphone> {
  if (!navigator.mediaDevices?.getUserMedia || typeof AudioWorkletNode === "undefined")
    throw new MicrophoneError("unavailable");

  const stream = await navigator.mediaDevices
    .getUserMedia({ audio: { echoCancellation: true, noiseSuppression: true, autoGainControl: true } })
    .catch((cause) => {
      throw new MicrophoneError("denied", cause);
    });

  let context: AudioContext | undefined;
  let capture: AudioWorkletNode | undefined;
  const close = () => {
    if (capture) capture.port.onmessage = null;
    for (const track of stream.getTracks()) track.stop();
    context?.close().catch(() => {});
  };

  try {
    context = new AudioContext();
    capture = await createCapture(context);
    capture.port.onmessage = ({ data }: MessageEvent<Float32Array>) => onBlock(data);
    // Only nodes that lead to the speakers are run. The worklet's output is silence.
    context.createMediaStreamSource(stream).connect(capture).connect(context.destination);
    return { sampleRate: context.sampleRate, close };
  } catch (cause) {
    close();
    throw new MicrophoneError("unavailable", cause);
  }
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
