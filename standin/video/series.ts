import type { Context } from "hono";
import { modelById } from "../catalog.ts";
import { type Checked, is, owned, readJson, refuse, type Service } from "../core/index.ts";
import { heroesOf } from "../heroes.ts";
import { filmsOf } from "./director/film.ts";
import { addFilm, cannedScript } from "./director/script.ts";

const PATH = "/api/tools/series";
const VOICE_MODEL = "elevenlabs-turbo";

const ORDER = {
  idea: is.string,
  heroes: is.array(is.string),
  episodes: is.oneOf(3, 5, 8),
  duration: is.oneOf(30, 45, 60, 90),
  style: is.string,
  format: is.oneOf("9:16"),
};

const PLOTS = [
  ["Странная находка", "Обычное утро прерывает записка без подписи.", "Почерк кажется знакомым."],
  ["Ложный след", "Все улики указывают на соседа, но у него есть алиби.", "В дверь стучат."],
  ["Ночной гость", "Герои устраивают засаду и видят того, кого не ждали.", "Гаснет свет."],
  ["Старая фотография", "На снимке десятилетней давности находится разгадка.", "Уголок снимка оторван."],
] as const;

interface Episode {
  n: number;
  title: string;
  synopsis: string;
  cliff: string;
  job?: string;
}

interface Series extends Omit<Checked<typeof ORDER>, "episodes"> {
  id: string;
  accountId: string;
  episodes: Episode[];
}

const plan = (count: number, after = 0): Episode[] =>
  Array.from({ length: count }, (_, index) => {
    const [title, synopsis, cliff] = PLOTS[(after + index) % PLOTS.length] ?? PLOTS[0];
    return { n: after + index + 1, title, synopsis, cliff };
  });

export function series(service: Service): void {
  const { app, store, accounts, clock } = service;
  const rows = store.collection<Series>("series");
  const heroes = heroesOf(service).rows;
  const films = filmsOf(service).rows;

  const required = (c: Context) => owned(rows.get(c.req.param("id") ?? ""), accounts.require(c));
  const castOf = (row: Series) => row.heroes.flatMap((id) => heroes.get(id) ?? []);
  const episodeOf = (row: Series, n: number | undefined) =>
    row.episodes.find((episode) => episode.n === n) ?? refuse(404, "Нет такой серии");

  function requireHeroes(c: Context, ids: string[] = []): void {
    if (ids.length > 3) refuse(400, "В сериале может быть до 3 героев");
    for (const id of ids) owned(heroes.get(id), accounts.require(c));
  }

  /** An episode whose film was deleted is merely planned again. */
  function withFilm({ job, ...episode }: Episode) {
    const film = films.get(job ?? "");
    if (!film) return episode;
    return {
      ...episode,
      job,
      status: film.status,
      progress: film.progress,
      video: film.result?.video,
      poster: film.result?.poster,
    };
  }

  const shown = (row: Series) => ({
    ...row,
    title: row.idea.trim().split(/\s+/).slice(0, 3).join(" "),
    logline: row.idea.trim(),
    tone: "лёгкий детектив",
    world: "небольшой город, придуманный тестовым сервисом",
    heroes: castOf(row).map(({ id, name, sheet, refs, voice }) => ({ id, name, img: sheet ?? refs[0], voice })),
    extras: [{ name: "Сосед Пётр", desc: "седой мужчина в клетчатой рубашке" }],
    episodes: row.episodes.map(withFilm),
  });

  function scriptEpisode(c: Context, row: Series, episode: Episode): string {
    const cast = castOf(row).map(({ id, name, refs }) => ({ id, name, refs }));
    const opts = {
      idea: episode.synopsis,
      duration: row.duration,
      format: row.format,
      style: row.style,
      voiceover: true,
      music: true,
      subs: true,
      subStyle: "classic",
      subPos: "bottom",
      model: "grok-imagine-1.5",
      resolution: undefined,
      voiceModel: VOICE_MODEL,
      voice: modelById(VOICE_MODEL)?.media?.voices?.[0]?.id ?? "",
      myVoice: null,
      cast,
      hero: cast[0] && { refs: cast[0].refs },
    } as const;
    const title = `Серия ${episode.n}. ${episode.title}`;
    episode.job = addFilm(service, accounts.require(c), opts, { ...cannedScript(opts), title }).id;
    rows.update(row, {});
    return episode.job;
  }

  app.get(PATH, (c) =>
    c.json({
      series: rows
        .where({ accountId: accounts.require(c).id })
        .reverse()
        .map(shown),
    }),
  );

  app.post(PATH, async (c) => {
    const accountId = accounts.require(c).id;
    const order = await readJson(c, ORDER);
    if (order.idea.trim().length < 15) refuse(400, "Расскажите о сериале подробнее");
    requireHeroes(c, order.heroes);
    await clock.step("series.write", 2500);
    return c.json({ series: shown(rows.add({ ...order, accountId, episodes: plan(order.episodes) })) });
  });

  app.get(`${PATH}/:id`, (c) => c.json({ series: shown(required(c)) }));

  app.post(`${PATH}/:id`, async (c) => {
    const row = required(c);
    const { action, n } = await readJson(c, { action: is.oneOf("episode", "more"), n: is.optional(is.number) });
    await clock.step("series.write", 2000);
    if (action === "episode") {
      const episode = episodeOf(row, n);
      return c.json({ job: films.get(episode.job ?? "")?.id ?? scriptEpisode(c, row, episode) });
    }
    return c.json({
      series: shown(rows.update(row, { episodes: [...row.episodes, ...plan(5, row.episodes.length)] })),
    });
  });

  app.patch(`${PATH}/:id`, async (c) => {
    const row = required(c);
    const edit = await readJson(c, {
      heroes: is.optional(is.array(is.string)),
      episodes: is.optional(is.array(is.object({ n: is.number, synopsis: is.string }))),
    });
    requireHeroes(c, edit.heroes);
    for (const { n, synopsis } of edit.episodes ?? []) episodeOf(row, n).synopsis = synopsis;
    return c.json({ series: shown(rows.update(row, { heroes: edit.heroes })) });
  });

  app.delete(`${PATH}/:id`, (c) => {
    rows.remove(required(c));
    return c.json({ ok: true });
  });
}
