import { is, readJson, refuse, type Service } from "../core/index.ts";
import { REPOSITORY } from "./samples.ts";

const SKIPPED_IN_REPOSITORY = 3;

const IMPORT_REQUEST = {
  url: is.optional(is.string),
  token: is.optional(is.string),
  files: is.optional(is.array(is.object({ path: is.string, text: is.string }))),
};

export function importRoute({ app, accounts, files: stored, clock }: Service): void {
  const attach = (path: string, text: string) => ({ ...stored.add(path, text, "text/plain"), text });

  app.post("/api/code/import", async (c) => {
    accounts.require(c);
    const { url, token, files } = await readJson(c, IMPORT_REQUEST);
    if (files?.length) return c.json({ attachments: files.map(({ path, text }) => attach(path, text)) });

    const name = url?.match(/^(?:https?:\/\/)?github\.com\/[\w.-]+\/([\w.-]+)\/?$/)?.[1];
    if (!name) refuse(400, "Нужна ссылка вида github.com/владелец/репозиторий");
    await clock.step("code.clone", 800);
    if (name.includes("private") && !token) refuse(404, "Репозиторий не найден. Если он закрытый, укажите токен");
    const attachments = [...REPOSITORY].map(([path, text]) => attach(path, text));
    return c.json({ attachments, skipped: SKIPPED_IN_REPOSITORY });
  });
}
