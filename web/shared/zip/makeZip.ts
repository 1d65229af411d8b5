import { crc32 } from "./crc32";

interface ZipEntry {
  path: string;
  content: string;
}

const LOCAL_HEADER = 0x04034b50;
const CENTRAL_RECORD = 0x02014b50;
const END_RECORD = 0x06054b50;
const VERSION = 20;
const UTF8_FLAG = 0x0800;
const STORED = 0;

const u16 = (value: number) => [value & 255, (value >>> 8) & 255];
const u32 = (value: number) => [...u16(value), ...u16(value >>> 16)];
const record = (...fields: number[][]) => Uint8Array.from(fields.flat());

function dosStamp(at: Date): number[] {
  const time = (at.getHours() << 11) | (at.getMinutes() << 5) | (at.getSeconds() >> 1);
  const date = ((at.getFullYear() - 1980) << 9) | ((at.getMonth() + 1) << 5) | at.getDate();
  return [...u16(time), ...u16(date)];
}

/** Paths come from models and attachments, and must not lead out of the folder that the archive is unpacked into. */
const entryName = (path: string) =>
  path
    .split("/")
    .filter((segment) => !["", ".", ".."].includes(segment))
    .join("/");

/** Packs text files without compression, in the given order. */
export function makeZip(entries: Iterable<ZipEntry>): Blob {
  const encoder = new TextEncoder();
  const stamp = dosStamp(new Date());
  const files: BlobPart[] = [];
  const directory: BlobPart[] = [];
  let count = 0;
  let offset = 0;
  let directorySize = 0;

  for (const { path, content } of entries) {
    const name = encoder.encode(entryName(path));
    const data = encoder.encode(content);
    const description = [
      u16(VERSION),
      u16(UTF8_FLAG),
      u16(STORED),
      stamp,
      u32(crc32(data)),
      u32(data.length), // packed
      u32(data.length),
      u16(name.length),
      u16(0), // extra field
    ].flat();
    const local = record(u32(LOCAL_HEADER), description);
    const central = record(
      u32(CENTRAL_RECORD),
      u16(VERSION),
      description,
      u16(0), // comment
      u16(0), // disk
      u16(0), // internal attributes
      u32(0), // external attributes
      u32(offset),
    );
    files.push(local, name, data);
    directory.push(central, name);
    count++;
    offset += local.length + name.length + data.length;
    directorySize += central.length + name.length;
  }

  const end = record(u32(END_RECORD), u16(0), u16(0), u16(count), u16(count), u32(directorySize), u32(offset), u16(0));
  return new Blob([...files, ...directory, end], { type: "application/zip" });
}
