const NOTES_A_SECOND = 3;
const TUNE = [0, 4, 7, 12, 7, 4, 5, 9];

/** A tune, as 16-bit mono WAV. `pitch` is the first note's frequency. */
export function wav({ seconds = 3, pitch = 262, rate = 16_000, volume = 14_000, fading = true } = {}): Buffer {
  const length = Math.round(seconds * rate);
  const file = Buffer.alloc(44 + length * 2);
  file.write("RIFF");
  file.writeUInt32LE(file.length - 8, 4);
  file.write("WAVEfmt ", 8);
  file.writeUInt32LE(16, 16);
  file.writeUInt16LE(1, 20); // uncompressed
  file.writeUInt16LE(1, 22); // channels
  file.writeUInt32LE(rate, 24);
  file.writeUInt32LE(rate * 2, 28);
  file.writeUInt16LE(2, 32);
  file.writeUInt16LE(16, 34);
  file.write("data", 36);
  file.writeUInt32LE(length * 2, 40);

  for (let sample = 0; sample < length; sample++) {
    const time = sample / rate;
    const beat = time * NOTES_A_SECOND;
    const frequency = pitch * 2 ** ((TUNE[Math.floor(beat) % TUNE.length] ?? 0) / 12);
    const loudness = fading ? volume * (1 - (beat % 1)) : volume;
    file.writeInt16LE(Math.round(loudness * Math.sin(2 * Math.PI * frequency * time)), 44 + sample * 2);
  }
  return file;
}
