import { pipeline } from "node:stream/promises";
import type { HttpBindings } from "@hono/node-server";
import busboy from "busboy";
import type { Context } from "hono";
import type { Files, StoredFile } from "./files.ts";
import { refuse } from "./refusal.ts";

export interface Upload {
  file: StoredFile;
  fields: Record<string, string>;
}

/** Reads a multipart form whose field "file" goes straight to disk. */
export async function readUpload(c: Context<{ Bindings: HttpBindings }>, files: Files): Promise<Upload> {
  const { incoming } = c.env;
  if (!incoming.headers["content-type"]?.startsWith("multipart/form-data")) refuse(415, "Неверный запрос: нужна форма");

  const fields: Record<string, string> = {};
  let stored: Promise<StoredFile | undefined> | undefined;
  const form = busboy({ headers: incoming.headers, defParamCharset: "utf8", limits: { files: 1 } })
    .on("field", (name, value) => {
      fields[name] = value;
    })
    .on("file", (name, content, { filename, mimeType }) => {
      if (name === "file") stored = files.addStream(filename || "file", content, mimeType).catch(() => undefined);
      else content.resume();
    });

  await pipeline(incoming, form).catch(() => refuse(400, "Загрузка оборвалась"));
  return { file: (await stored) ?? refuse(400, "Неверный запрос: поле file"), fields };
}
