import { is, readJson, refuse, type Service } from "../../core/index.ts";
import { heroesOf, MAX_HEROES } from "../../heroes.ts";
import { actionsOn } from "./actions.ts";
import { filmsOf, OPTIONS, DIRECTOR_PATH as PATH } from "./film.ts";
import { addFilm } from "./script.ts";
import { voices } from "./voices.ts";

function cast(service: Service): void {
  const { app, accounts } = service;
  const heroes = heroesOf(service);

  app.get(`${PATH}/heroes`, (c) => c.json({ heroes: heroes.list(accounts.require(c)), max: MAX_HEROES }));

  app.post(`${PATH}/heroes`, async (c) => {
    const account = accounts.require(c);
    return c.json({
      hero: heroes.add(account, await readJson(c, { name: is.string, refs: is.array(is.string), note: is.string })),
    });
  });

  app.delete(`${PATH}/heroes`, (c) => {
    heroes.remove(accounts.require(c), c.req.query("id"));
    return c.json({ ok: true });
  });

  app.post(`${PATH}/hero`, async (c) => {
    accounts.require(c);
    return c.json({ refs: await heroes.receivePhotos(c) });
  });
}

export function director(service: Service): void {
  const { app, accounts, clock } = service;
  const films = filmsOf(service);

  // Before the routes of one film, whose ":id" would take these paths too.
  cast(service);
  voices(service);

  app.get(PATH, (c) => c.json({ jobs: films.list(accounts.require(c)) }));

  app.post(PATH, async (c) => {
    const account = accounts.require(c);
    const { opts } = await readJson(c, { opts: is.object(OPTIONS) });
    if (opts.idea.trim().length < 8) refuse(400, "Опишите идею подробнее");
    await clock.step("director.write", 2000);
    const job = addFilm(service, account, opts);
    return c.json({ job, quote: job.quote });
  });

  app.get(`${PATH}/:id`, (c) => {
    const job = films.require(c);
    return c.json({ job, quote: job.status === "draft" ? job.quote : undefined });
  });

  app.post(`${PATH}/:id`, async (c) => {
    const film = films.require(c);
    const body = await readJson(c, {
      action: is.oneOf("update", "rewrite", "start", "cancel", "quote", "redo", "revoice", "redoAll"),
    });
    return c.json(await actionsOn(service, accounts.require(c), film, body)[body.action]());
  });

  app.delete(`${PATH}/:id`, (c) => {
    films.remove(films.require(c));
    return c.json({ ok: true });
  });
}
