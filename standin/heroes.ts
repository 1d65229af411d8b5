import type { HttpBindings } from "@hono/node-server";
import type { Context } from "hono";
import { modelsOfKind } from "../web/shared/catalog/models.ts";
import { type Account, type Checked, is, newId, owned, readJson, refuse, type Service } from "./core/index.ts";
import { charge, requireCredits } from "./credits.ts";
import { picture } from "./samples/index.ts";

export const MAX_HEROES = 10;
const SHEET_CREDITS = 12;
const STYLES = ["Реализм", "3D-мультфильм", "Аниме", "Комикс", "Акварель"];
const PHOTO_NAME = /\.(jpe?g|png|webp|hei[cf])$/i;
const VIDEO_NAME = /\.(mp4|mov|webm|m4v)$/i;

const ownVoice = is.object({ my: is.string });
const modelVoice = is.object({ model: is.string, voice: is.string });

const HERO_FIELDS = {
  name: is.string,
  kind: is.oneOf("person", "drawn"),
  refs: is.array(is.string),
  sheet: is.nullable(is.string),
  look: is.string,
  note: is.string,
  voice: is.nullable((value) => ownVoice(value) || modelVoice(value)),
};

type HeroFields = Checked<typeof HERO_FIELDS>;

export interface Hero extends HeroFields {
  id: string;
  accountId: string;
}

/** As much of a voice made in the video tools as a hero needs. */
export interface OwnVoice {
  id: string;
  accountId: string;
  name: string;
  preview?: string;
  sample?: string;
}

export const ownVoicesOf = <Voice extends OwnVoice>({ store }: Service) => store.collection<Voice>("ownVoices");

/** The one store of heroes, behind both the heroes page and the video director. */
export function heroesOf({ store, files }: Service) {
  const rows = store.collection<Hero>("heroes");
  const list = (account: Account) => rows.where({ accountId: account.id }).reverse();

  function validated({ name, kind, refs, sheet, look, note, voice }: HeroFields): HeroFields {
    if (!name.trim() || name.length > 40) refuse(400, "Назовите героя: до 40 знаков");
    if (refs.length < 1 || refs.length > 3 || !refs.every((url) => files.at(url))) refuse(400, "Нужно от 1 до 3 фото");
    return { name, kind, refs, sheet, look, note, voice };
  }

  return {
    rows,
    list,

    add(account: Account, fields: Pick<Hero, "name" | "refs"> & Partial<HeroFields>): Hero {
      if (account.guest) refuse(403, "Войдите по почте, чтобы сохранять героев");
      if (list(account).length >= MAX_HEROES) refuse(409, `Можно хранить до ${MAX_HEROES} героев`);
      const whole = validated({ kind: "person", sheet: null, look: "", note: "", voice: null, ...fields });
      return rows.add({ ...whole, accountId: account.id });
    },

    change: (hero: Hero, fields: HeroFields) => rows.update(hero, validated(fields)),

    remove: (account: Account, id = "") => rows.remove(owned(rows.get(id), account)),

    /** Reads a raw upload named in the query: a photo is kept as it is, and a video gives three canned frames. */
    async receivePhotos(c: Context<{ Bindings: HttpBindings }>): Promise<string[]> {
      const name = c.req.query("name") ?? "";
      const { url } = await files.addStream(name, c.env.incoming);
      if (PHOTO_NAME.test(name)) return [url];
      if (!VIDEO_NAME.test(name)) refuse(415, "Нужно фото или видео");
      return ["1", "2", "3"].map((frame) => files.add("frame.png", picture({ seed: name + frame })).url);
    },
  };
}

function sheetRoute(service: Service): void {
  const { app, accounts, clock, files } = service;
  app.post("/api/heroes/sheet", async (c) => {
    const account = accounts.require(c);
    const { refs, desc, style } = await readJson(c, {
      refs: is.optional(is.array(is.string)),
      desc: is.optional(is.string),
      style: is.optional(is.oneOf(...STYLES)),
      note: is.string,
    });
    if (!refs?.length && !(desc && style)) refuse(400, "Нужны фото или описание со стилем");
    requireCredits(service, account, SHEET_CREDITS);
    await clock.step("heroes.sheet", 3000);
    charge(service, account, SHEET_CREDITS);
    const { url } = files.add("sheet.png", picture({ width: 640, height: 360, seed: newId() }));
    return c.json({ url, look: desc?.trim().slice(0, 400) ?? "человек с фото, описанный тестовым сервисом" });
  });
}

export function heroes(service: Service): void {
  const { app, accounts } = service;
  const saved = heroesOf(service);

  app.get("/api/heroes", (c) => {
    const account = accounts.require(c);
    if (account.guest) return c.json({ heroes: [], login: true });
    return c.json({
      heroes: saved.list(account),
      max: MAX_HEROES,
      styles: STYLES,
      sheetCredits: SHEET_CREDITS,
      myVoices: ownVoicesOf(service).where({ accountId: account.id }),
      voiceModels: modelsOfKind("voice")
        .filter(({ media }) => media?.preview || media?.voices?.every(({ preview }) => preview))
        .map(({ id, name, media }) => ({ id, name, voices: media?.voices ?? [] })),
    });
  });

  app.post("/api/heroes", async (c) =>
    c.json({ hero: saved.add(accounts.require(c), await readJson(c, HERO_FIELDS)) }),
  );

  app.patch("/api/heroes", async (c) => {
    const account = accounts.require(c);
    const { id, ...fields } = await readJson(c, { id: is.string, ...HERO_FIELDS });
    return c.json({ hero: saved.change(owned(saved.rows.get(id), account), fields) });
  });

  app.delete("/api/heroes", (c) => {
    saved.remove(accounts.require(c), c.req.query("id"));
    return c.json({ ok: true });
  });

  app.post("/api/heroes/upload", async (c) => {
    accounts.require(c);
    if (c.req.header("content-type") !== "application/octet-stream") refuse(415, "Неверный запрос: нужны байты файла");
    return c.json({ refs: await saved.receivePhotos(c) });
  });

  sheetRoute(service);
}
