import { crc32, deflateSync } from "node:zlib";

export type Colour = [red: number, green: number, blue: number];

function colourOf(hue: number, lightness: number): Colour {
  const channel = (shift: number) => lightness + 70 * Math.cos(((hue - shift) * Math.PI) / 180);
  return [channel(0), channel(120), channel(240)];
}

function chunk(type: string, data: Buffer): Buffer {
  const framed = Buffer.alloc(data.length + 12);
  framed.writeUInt32BE(data.length);
  framed.write(type, 4);
  data.copy(framed, 8);
  framed.writeUInt32BE(crc32(framed.subarray(4, -4)), data.length + 8);
  return framed;
}

export function encodePng(width: number, height: number, pixel: (x: number, y: number) => Colour): Buffer {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width);
  header.writeUInt32BE(height, 4);
  header.set([8, 2], 8); // eight bits each of red, green and blue
  const stride = 1 + width * 3;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) rows.set(pixel(x, y), y * stride + 1 + x * 3);
  const signature = Buffer.from("89504e470d0a1a0a", "hex");
  return Buffer.concat([
    signature,
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows)),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

interface Scene {
  width?: number;
  height?: number;
  seed?: string;
  /** Paints over the landscape where it gives a colour. */
  overlay?: (x: number, y: number) => Colour | undefined;
}

/** A PNG of hills under a sun. The seed, such as a prompt, chooses the colours and the landscape. */
export function picture({ width = 480, height = 480, seed = "", overlay }: Scene = {}): Buffer {
  const chance = crc32(seed);
  const hue = chance % 360;
  const sun = { x: width * (0.25 + (chance % 7) / 12), y: height * 0.3, radius: Math.min(width, height) / 8 };
  const hill = (x: number, level: number) => height * (level + 0.07 * Math.sin((x / width) * 7 + chance * level));

  return encodePng(width, height, (x, y) => {
    const painted = overlay?.(x, y);
    if (painted) return painted;
    if (y > hill(x, 0.8)) return colourOf(hue + 180, 70);
    if (y > hill(x, 0.65)) return colourOf(hue + 150, 110);
    if (Math.hypot(x - sun.x, y - sun.y) < sun.radius) return [255, 244, 214];
    return colourOf(hue + (60 * y) / height, 180);
  });
}
