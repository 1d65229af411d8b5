import { createReadStream, createWriteStream, mkdirSync, statSync, writeFileSync } from "node:fs";
import { rm } from "node:fs/promises";
import { join } from "node:path";
import { Readable } from "node:stream";
import { pipeline } from "node:stream/promises";
import type { Context } from "hono";
import { getMimeType } from "hono/utils/mime";
import { refuse } from "./refusal.ts";
import { type Collection, newId, type Store } from "./store.ts";

/** As the client sees it. `url` is a path on either host, so that it outlives the port. */
export interface StoredFile {
  id: string;
  name: string;
  type: string;
  size: number;
  url: string;
}

/** The first and last byte that a `Range` header asks for, or nothing when it asks for the whole. */
function requestedRange(header: string | undefined, size: number): { start: number; end: number } | undefined {
  const [, first, last] = header?.match(/^bytes=(\d*)-(\d*)$/) ?? [];
  if (first) return { start: Number(first), end: last ? Math.min(Number(last), size - 1) : size - 1 };
  return last ? { start: Math.max(0, size - Number(last)), end: size - 1 } : undefined;
}

/** Streams a file from disk, with byte ranges, readable from any origin. */
export function sendFile(c: Context, path: string, type: string): Response {
  const { size } = statSync(path);
  const range = requestedRange(c.req.header("range"), size);
  if (range && range.start > range.end) return c.body(null, 416, { "content-range": `bytes */${size}` });
  return c.body(Readable.toWeb(createReadStream(path, range)) as ReadableStream, range ? 206 : 200, {
    "content-type": type,
    "content-length": String(range ? range.end - range.start + 1 : size),
    "accept-ranges": "bytes",
    "access-control-allow-origin": "*",
    ...(range && { "content-range": `bytes ${range.start}-${range.end}/${size}` }),
  });
}

function typeOf(name: string): string {
  return getMimeType(name) ?? (name.endsWith(".wav") ? "audio/wav" : "application/octet-stream");
}

/** Uploads and generated media, served to anyone who knows the address. */
export class Files {
  readonly rows: Collection<StoredFile>;
  readonly #folder: string;

  constructor(store: Store) {
    this.rows = store.collection("files");
    this.#folder = join(store.folder, "files");
    mkdirSync(this.#folder, { recursive: true });
  }

  add(name: string, content: Uint8Array | string, type = typeOf(name)): StoredFile {
    const id = newId();
    writeFileSync(this.pathOf({ id }), content);
    return this.#register(id, name, type);
  }

  /** Writes as it reads, so the size does not matter. A broken stream leaves nothing behind. */
  async addStream(name: string, content: Readable, type = typeOf(name)): Promise<StoredFile> {
    const id = newId();
    try {
      await pipeline(content, createWriteStream(this.pathOf({ id })));
    } catch {
      await rm(this.pathOf({ id }), { force: true });
      refuse(400, "Загрузка оборвалась");
    }
    return this.#register(id, name, type);
  }

  /** The file that an address, whole or relative, points to. */
  at(url: string): StoredFile | undefined {
    return this.rows.get(url.match(/\/api\/media\/(\w+)\//)?.[1] ?? "");
  }

  pathOf(file: { id: string }): string {
    return join(this.#folder, file.id);
  }

  send(c: Context, file: StoredFile | undefined): Response {
    return file ? sendFile(c, this.pathOf(file), file.type) : refuse(404, "Файл не найден");
  }

  #register(id: string, name: string, type: string): StoredFile {
    const { size } = statSync(this.pathOf({ id }));
    return this.rows.add({ id, name, type, size, url: `/api/media/${id}/${encodeURIComponent(name)}` });
  }
}
