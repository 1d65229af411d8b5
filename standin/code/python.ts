import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { getMimeType } from "hono/utils/mime";
import config from "#config/app.json" with { type: "json" };
import { sendFile } from "../core/files.ts";
import type { Service } from "../core/index.ts";

/** Serves the runtime's npm package under the path that it has on the CDN. */
export function pythonRoute({ app }: Service): void {
  app.get(`${config.pythonPath}:name{[\\w-][\\w.-]*}`, (c) => {
    const file = join(dirname(fileURLToPath(import.meta.resolve("pyodide"))), c.req.param("name") ?? "");
    return existsSync(file) ? sendFile(c, file, getMimeType(file) ?? "application/octet-stream") : c.notFound();
  });
}
