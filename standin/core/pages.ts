import { statSync } from "node:fs";
import { join, resolve } from "node:path";
import type { Context } from "hono";
import { getMimeType } from "hono/utils/mime";
import { sendFile } from "./files.ts";
import { refuse } from "./refusal.ts";

const PAGES = resolve(import.meta.dirname, "../../dist");

/** The built pages, for an ordinary browser. Whatever is not one of them is unknown. */
export function sendPage(c: Context): Response {
  const path = join(PAGES, c.req.path === "/" ? "index.html" : c.req.path);
  if (!path.startsWith(`${PAGES}/`) || !statSync(path, { throwIfNoEntry: false })?.isFile()) refuse(404, "Не найдено");
  return sendFile(c, path, getMimeType(path) ?? "application/octet-stream");
}
