import { onTestFinished, vi } from "vitest";
import { BLOCK_SIZE } from "@/shared/recording";

const SAMPLE_RATE = 48_000;

/** The engine's side of recording. Make `request` wait or fail to play the user who is asked for permission. */
export function fakeMicrophone() {
  const ports: Pick<MessagePort, "onmessage">[] = [];
  const openTracks = new Set<object>();
  const request = vi.fn(async () => {});
  const loadWorklet = vi.fn(async () => {});
  const node = { connect: () => node };

  async function getUserMedia() {
    await request();
    const track: object = { stop: () => openTracks.delete(track) };
    openTracks.add(track);
    return { getTracks: () => [track] };
  }

  Object.defineProperty(navigator, "mediaDevices", { value: { getUserMedia }, configurable: true });
  onTestFinished(() => void Reflect.deleteProperty(navigator, "mediaDevices"));
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:fake");
  vi.stubGlobal(
    "AudioContext",
    class {
      sampleRate = SAMPLE_RATE;
      audioWorklet = { addModule: loadWorklet };
      createMediaStreamSource = () => node;
      close = async () => {};
    },
  );
  vi.stubGlobal(
    "AudioWorkletNode",
    class {
      port = { onmessage: null };
      constructor() {
        ports.push(this.port);
      }
    },
  );

  return {
    request,
    loadWorklet,
    isOpen: () => openTracks.size > 0,
    /** Delivers this much sound of a constant level at once. The clock is the test's to move. */
    hear(ms: number, level = 0.5) {
      for (let sample = 0; sample < (SAMPLE_RATE * ms) / 1000; sample += BLOCK_SIZE) {
        const message = new MessageEvent("message", { data: new Float32Array(BLOCK_SIZE).fill(level) });
        for (const port of ports) port.onmessage?.call(port as MessagePort, message);
      }
    },
  };
}
