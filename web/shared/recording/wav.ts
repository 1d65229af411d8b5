/** The sample rate at which the service recognises speech. */
export const SPEECH_RATE = 16_000;

const HEADER_BYTES = 44;
const SAMPLE_BYTES = 2;

/** A 16-bit mono WAV file. A lower `rate` is reached by leaving samples out, which speech survives. */
export function encodeWav(
  blocks: readonly Float32Array[],
  inputRate: number,
  rate = inputRate,
): Uint8Array<ArrayBuffer> {
  const input = join(blocks);
  const step = inputRate / rate;
  const length = Math.floor(input.length / step);
  const file = new DataView(new ArrayBuffer(HEADER_BYTES + length * SAMPLE_BYTES));
  writeHeader(file, rate);
  for (let index = 0; index < length; index++) {
    const sample = Math.max(-1, Math.min(1, input[Math.floor(index * step)] ?? 0));
    file.setInt16(HEADER_BYTES + index * SAMPLE_BYTES, sample * (sample < 0 ? 0x8000 : 0x7fff), true);
  }
  return new Uint8Array(file.buffer);
}

function join(blocks: readonly Float32Array[]): Float32Array {
  const joined = new Float32Array(blocks.reduce((sum, block) => sum + block.length, 0));
  let offset = 0;
  for (const block of blocks) {
    joined.set(block, offset);
    offset += block.length;
  }
  return joined;
}

function writeHeader(file: DataView, rate: number): void {
  const tag = (offset: number, text: string) => new Uint8Array(file.buffer).set(new TextEncoder().encode(text), offset);
  tag(0, "RIFF");
  file.setUint32(4, file.byteLength - 8, true);
  tag(8, "WAVEfmt ");
  file.setUint32(16, 16, true); // size of the format chunk
  file.setUint16(20, 1, true); // PCM
  file.setUint16(22, 1, true); // channels
  file.setUint32(24, rate, true);
  file.setUint32(28, rate * SAMPLE_BYTES, true);
  file.setUint16(32, SAMPLE_BYTES, true);
  file.setUint16(34, SAMPLE_BYTES * 8, true);
  tag(36, "data");
  file.setUint32(40, file.byteLength - HEADER_BYTES, true);
}
