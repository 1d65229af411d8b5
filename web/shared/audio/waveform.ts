const WAVEFORM_BARS = 90;

const SAMPLE_STRIDE = 16;
const LOWEST_BAR = 0.08;

/** Stands in until the sound is decoded: each address has a shape of its own, and always the same one. */
export function placeholderWaveform(url: string): number[] {
  // FNV-1a.
  let hash = 2166136261;
  for (let i = 0; i < url.length; i++) hash = Math.imul(hash ^ url.charCodeAt(i), 16777619);

  return Array.from({ length: WAVEFORM_BARS }, (_, bar) => {
    hash = Math.imul(hash ^ (hash >>> 13), 1274126177);
    const noise = ((hash >>> 0) % 1000) / 1000;
    return Math.min(1, 0.25 + 0.55 * Math.abs(Math.sin(bar / 7)) * 0.6 + noise * 0.35);
  });
}

function loudness(samples: Float32Array): number {
  let squares = 0;
  let taken = 0;
  for (let i = 0; i < samples.length; i += SAMPLE_STRIDE, taken++) squares += (samples[i] ?? 0) ** 2;
  return Math.sqrt(squares / Math.max(1, taken));
}

export function barsOfSamples(samples: Float32Array): number[] {
  const width = Math.max(1, Math.floor(samples.length / WAVEFORM_BARS));
  const levels = Array.from({ length: WAVEFORM_BARS }, (_, bar) =>
    loudness(samples.subarray(bar * width, (bar + 1) * width)),
  );
  const peak = Math.max(0.000001, ...levels);
  return levels.map((level) => Math.max(LOWEST_BAR, (level / peak) ** 1.3));
}

export async function decodeWaveform(bytes: Uint8Array): Promise<number[]> {
  const context = new AudioContext();
  try {
    // The decoder takes the buffer away from its owner, so it gets a copy.
    const sound = await context.decodeAudioData(bytes.slice().buffer);
    return barsOfSamples(sound.getChannelData(0));
  } finally {
    context.close().catch(() => {});
  }
}
