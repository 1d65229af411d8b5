import { crc32 } from "node:zlib";

function littleEndian(...fields: [bytes: number, value: number][]): Buffer {
  return Buffer.concat(
    fields.map(([bytes, value]) => {
      const field = Buffer.alloc(bytes);
      field.writeUIntLE(value, 0, bytes);
      return field;
    }),
  );
}

const ZIP_VERSION = 20;
const UTF8_NAMES = 0x800;
const NEW_YEAR_1980 = 0x21_0000;

/** An archive without compression. */
export function zip(files: Record<string, Uint8Array | string>): Buffer {
  const entries: Buffer[] = [];
  const directory: Buffer[] = [];
  let offset = 0;
  for (const [path, content] of Object.entries(files)) {
    const name = Buffer.from(path);
    const data = Buffer.from(content);
    const about = Buffer.concat([
      littleEndian([2, ZIP_VERSION], [2, UTF8_NAMES], [2, 0], [4, NEW_YEAR_1980], [4, crc32(data)]),
      littleEndian([4, data.length], [4, data.length], [2, name.length], [2, 0]),
    ]);
    const entry = Buffer.concat([littleEndian([4, 0x04034b50]), about, name, data]);
    entries.push(entry);
    directory.push(
      littleEndian([4, 0x02014b50], [2, ZIP_VERSION]),
      about,
      Buffer.alloc(10),
      littleEndian([4, offset]),
      name,
    );
    offset += entry.length;
  }
  const listing = Buffer.concat(directory);
  const count = entries.length;
  const end = littleEndian([4, 0x06054b50], [4, 0], [2, count], [2, count], [4, listing.length], [4, offset], [2, 0]);
  return Buffer.concat([...entries, listing, end]);
}
