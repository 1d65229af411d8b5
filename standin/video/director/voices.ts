import { checked, is, owned, refuse, type Service } from "../../core/index.ts";
import { charge, requireCredits } from "../../credits.ts";
import { type OwnVoice, ownVoicesOf } from "../../heroes.ts";
import { mp3 } from "../../samples/index.ts";
import { DIRECTOR_PATH } from "./film.ts";

const PATH = `${DIRECTOR_PATH}/voice`;
const LIFETIME_MS = 7 * 86_400_000;

const TERMS = {
  minSec: 10,
  maxSec: 300,
  credits: 150,
  text: "Утро в городе начинается с запаха кофе и звона первого трамвая. Я иду по набережной, смотрю, как солнце поднимается над крышами, и думаю о том, каким будет этот день.",
};

interface Voice extends OwnVoice {
  gender: "m" | "f";
  expires_at: number;
}

const shown = (voice: Voice) => ({ ...voice, expired: voice.expires_at < Date.now() });

export function voices(service: Service): void {
  const { app, accounts, files, clock } = service;
  const rows = ownVoicesOf<Voice>(service);

  app.get(PATH, (c) =>
    c.json({
      voices: rows
        .where({ accountId: accounts.require(c).id })
        .reverse()
        .map(shown),
      ...TERMS,
    }),
  );

  app.post(PATH, async (c) => {
    const account = accounts.require(c);
    const query = { name: is.string, gender: is.oneOf("m", "f"), label: is.string, src: is.oneOf("mic", "file") };
    const { name, gender, label } = checked(c.req.query(), query);
    const sample = await files.addStream(name, c.env.incoming);
    if (sample.size === 0) refuse(400, "В записи нет речи");
    requireCredits(service, account, TERMS.credits);
    await clock.step("director.clone", 3000);
    charge(service, account, TERMS.credits);
    const voice = rows.add({
      accountId: account.id,
      name: label || "Мой голос",
      gender,
      expires_at: Date.now() + LIFETIME_MS,
      sample: sample.url,
      preview: files.add("voice.mp3", mp3()).url,
    });
    return c.json({ voice: shown(voice) });
  });

  app.delete(PATH, (c) => {
    rows.remove(owned(rows.get(c.req.query("id") ?? ""), accounts.require(c)));
    return c.json({ ok: true });
  });
}
