import type { Context } from "hono";
import { chatsOf } from "./chat/index.ts";
import { is, owned, readJson, readUpload, refuse, type Service, type StoredFile } from "./core/index.ts";

const MAX_FILES = 40;

interface Project {
  id: string;
  accountId: string;
  name: string;
  instructions?: string;
  files: StoredFile[];
}

export function projects(service: Service): void {
  const { app, store, accounts, files } = service;
  const rows = store.collection<Project>("projects");
  const chats = chatsOf(service);
  const projectOf = (c: Context) => owned(rows.get(c.req.param("id") ?? ""), accounts.require(c));
  const chatsIn = ({ id, accountId }: Project) => chats.rows.where({ projectId: id, accountId });

  chats.describeWith(({ projectId, accountId }) => {
    const [project] = projectId ? rows.where({ id: projectId, accountId }) : [];
    return { project: project ? { id: project.id, name: project.name } : null };
  });

  app.get("/api/projects", (c) => {
    const own = rows.where({ accountId: accounts.require(c).id });
    const summary = (project: Project) => ({
      id: project.id,
      name: project.name,
      files: project.files.length,
      chats: chatsIn(project).length,
      team: false,
    });
    return c.json({ projects: own.map(summary) });
  });

  app.post("/api/projects", async (c) => {
    const accountId = accounts.require(c).id;
    const name = (await readJson(c, { name: is.string })).name.trim() || refuse(400, "Назовите проект");
    return c.json({ id: rows.add({ accountId, name, files: [] }).id });
  });

  app.get("/api/projects/:id", (c) => {
    const project = projectOf(c);
    return c.json({ ...project, chats: chatsIn(project) });
  });

  app.patch("/api/projects/:id", async (c) => {
    const project = projectOf(c);
    const { instructions } = await readJson(c, { instructions: is.string });
    rows.update(project, { instructions });
    return c.json({ ok: true });
  });

  app.delete("/api/projects/:id", (c) => {
    const project = projectOf(c);
    for (const chat of chatsIn(project)) chats.rows.update(chat, { projectId: null });
    rows.remove(project);
    return c.json({ ok: true });
  });

  app.post("/api/projects/:id/files", async (c) => {
    const project = projectOf(c);
    const { file } = await readUpload(c, files);
    if (project.files.length >= MAX_FILES) refuse(400, `В проекте не больше ${MAX_FILES} файлов`);
    rows.update(project, { files: [...project.files, file] });
    return c.json({ ok: true });
  });

  app.delete("/api/projects/:id/files", (c) => {
    const project = projectOf(c);
    const gone = project.files.find(({ id }) => id === c.req.query("file")) ?? refuse(404, "Файл не найден");
    rows.update(project, { files: project.files.filter((file) => file !== gone) });
    return c.json({ ok: true });
  });
}
