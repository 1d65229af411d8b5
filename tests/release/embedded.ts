import { inflateRawSync } from "node:zlib";

const END_OF_DIRECTORY = 0x06054b50;
const DIRECTORY_ENTRY = 0x02014b50;
const LOCAL_HEADER = 0x04034b50;

/** The files of one zip archive that lies whole in `bytes`, given where its directory's end record begins. */
function filesOf(bytes: Buffer, end: number): Map<string, Buffer> | undefined {
  const count = bytes.readUInt16LE(end + 10);
  const size = bytes.readUInt32LE(end + 12);
  const start = end - size - bytes.readUInt32LE(end + 16);
  if (start < 0 || bytes.readUInt32LE(start) !== LOCAL_HEADER) return undefined;
  const files = new Map<string, Buffer>();
  for (let entry = end - size, n = 0; n < count; n++) {
    if (bytes.readUInt32LE(entry) !== DIRECTORY_ENTRY) return undefined;
    const method = bytes.readUInt16LE(entry + 10);
    const packed = bytes.readUInt32LE(entry + 20);
    const nameLength = bytes.readUInt16LE(entry + 28);
    const name = bytes.toString("utf8", entry + 46, entry + 46 + nameLength);
    const local = start + bytes.readUInt32LE(entry + 42);
    const data = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
    const content = bytes.subarray(data, data + packed);
    if (!name.endsWith("/")) files.set(name.replace(/^\.\//, ""), method === 8 ? inflateRawSync(content) : content);
    entry += 46 + nameLength + bytes.readUInt16LE(entry + 30) + bytes.readUInt16LE(entry + 32);
  }
  return files;
}

/** The zip archives that a program carries inside itself, each as its files by name, unpacked. */
export function embeddedArchives(program: Buffer): Map<string, Buffer>[] {
  const archives: Map<string, Buffer>[] = [];
  const signature = Buffer.alloc(4);
  signature.writeUInt32LE(END_OF_DIRECTORY);
  for (let at = program.indexOf(signature); at >= 0; at = program.indexOf(signature, at + 4)) {
    const files = filesOf(program, at);
    if (files) archives.push(files);
  }
  return archives;
}
