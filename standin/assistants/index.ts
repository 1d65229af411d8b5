import { readFileSync } from "node:fs";
import type { Context } from "hono";
import { is, newId, owned, readJson, readUpload, refuse, type Service } from "../core/index.ts";
import { catalogRoutes } from "./catalog.ts";
import { invitationOf } from "./invitation.ts";
import { assistantsOf, authorsPart, FORM, moderationOf, publicPart, visibleTo, votesOf } from "./records.ts";

const MAX_FILES = 20;

async function readForm(c: Context) {
  const { name, avatar, description, instructions, starters, model_id, search, category, visibility } = await readJson(
    c,
    FORM,
  );
  if (!name.trim()) refuse(400, "Назовите ассистента");
  return { name: name.trim(), avatar, description, instructions, starters, model_id, search, category, visibility };
}

export function assistants(service: Service): void {
  const { app, accounts, files } = service;
  const rows = assistantsOf(service);
  const named = (c: Context) => rows.get(c.req.param("id") ?? "");
  const own = (c: Context) => owned(named(c), accounts.require(c));

  function member(c: Context) {
    const account = accounts.require(c);
    return account.guest ? refuse(403, "Нужен вход по почте", { needLogin: true }) : account;
  }

  catalogRoutes(service);

  // One reply serves the list of the user's own assistants and the invitation block of the settings.
  app.get("/api/assistants", (c) => {
    const account = accounts.require(c);
    const listed = rows
      .where({ accountId: account.id })
      .map((row) => ({ ...authorsPart(service, row), files: row.files.length }));
    return c.json({ assistants: listed, ...invitationOf(account) });
  });

  app.post("/api/assistants", async (c) => {
    const { id: accountId, name: author } = member(c);
    const { id } = rows.add({
      ...(await readForm(c)),
      id: `as_${newId()}`,
      accountId,
      author,
      files: [],
      votes: {},
      views: 0,
    });
    return c.json({ id });
  });

  app.post("/api/assistants/avatar", async (c) => {
    member(c);
    const { file } = await readUpload(c, files);
    return file.type.startsWith("image/") ? c.json({ url: file.url }) : refuse(400, "Нужна картинка");
  });

  app.get("/api/assistants/:id", (c) => {
    const account = accounts.require(c);
    const row = visibleTo(account, named(c));
    if (row.accountId === account.id) return c.json(authorsPart(service, row));
    rows.update(row, { views: row.views + 1 });
    return c.json({ ...publicPart(service, row), ...votesOf(row, account), own: false });
  });

  app.patch("/api/assistants/:id", async (c) => c.json(moderationOf(rows.update(own(c), await readForm(c)))));

  app.delete("/api/assistants/:id", (c) => {
    rows.remove(own(c));
    return c.json({ ok: true });
  });

  app.post("/api/assistants/:id/vote", async (c) => {
    const account = member(c);
    const row = visibleTo(account, named(c));
    if (row.accountId === account.id) refuse(400, "Свой ассистент оценить нельзя");
    const { vote } = await readJson(c, { vote: is.oneOf(1, -1, 0) });
    return c.json(votesOf(rows.update(row, { votes: { ...row.votes, [account.id]: vote } }), account));
  });

  app.post("/api/assistants/:id/files", async (c) => {
    const row = own(c);
    const { file } = await readUpload(c, files);
    if (row.files.length >= MAX_FILES) refuse(400, `В базе знаний не больше ${MAX_FILES} файлов`);
    const chars = file.type.startsWith("text/") ? readFileSync(files.pathOf(file), "utf8").length : undefined;
    const { id, name, size, type } = file;
    rows.update(row, { files: [...row.files, { id, name, size, type, chars }] });
    return c.json({ ok: true });
  });

  app.delete("/api/assistants/:id/files", (c) => {
    const row = own(c);
    rows.update(row, { files: row.files.filter(({ id }) => id !== c.req.query("file")) });
    return c.json({ ok: true });
  });
}
