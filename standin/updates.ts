import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { sendFile } from "./core/files.ts";
import { refuse, type Service } from "./core/index.ts";

const ARCHIVE = /^qorn-desktop-(?<version>.+)-(?<platform>\w+-\w+)\.tar\.gz$/;

/** The feed offers what `scripts/package` has written into `folder`, signed with `secretKey`. */
export function releasesOf({ store }: Service) {
  return {
    folder: join(store.folder, "releases"),
    secretKey: join(store.folder, "update.key"),
    publicKey: join(store.folder, "update.pub"),
  };
}

function newestPackage(folder: string, platform: string) {
  return readdirSync(folder)
    .sort((a, b) => a.localeCompare(b, "en", { numeric: true }))
    .map((name) => ARCHIVE.exec(name))
    .findLast((match) => match?.groups?.platform === platform);
}

export function updates(service: Service): void {
  const { app, origin } = service;
  const { folder, secretKey, publicKey } = releasesOf(service);
  mkdirSync(folder, { recursive: true });
  if (!existsSync(secretKey)) execFileSync("minisign", ["-G", "-W", "-f", "-s", secretKey, "-p", publicKey]);

  // Whether the release is newer is left to the client, which must decide that in any case.
  app.get("/api/app/desktop/:target/:arch/:version", (c) => {
    const platform = `${c.req.param("target")}-${c.req.param("arch")}`;
    const newest = newestPackage(folder, platform);
    if (!newest) return c.body(null, 204);
    const [name] = newest;
    const signature = readFileSync(join(folder, `${name}.sig`), "utf8");
    return c.json({
      version: newest.groups?.version,
      notes: "Выпуск тестового сервера",
      pub_date: new Date().toISOString(),
      platforms: { [platform]: { url: `${origin}/releases/${name}`, signature } },
    });
  });

  app.get("/releases/:name", (c) => {
    const name = readdirSync(folder).find((listed) => listed === c.req.param("name") && ARCHIVE.test(listed));
    return name ? sendFile(c, join(folder, name), "application/gzip") : refuse(404, "Файл не найден");
  });
}
