import type { PickedFile } from "@/shared/desktop";
import { api, replyError, uploadStream } from "@/shared/service";
import type { Hero, HeroesReply, SheetRequest } from "./types";

const PATH = "/api/heroes";

const NOTHING_OFFERED: HeroesReply = { heroes: [], max: 0, styles: [], sheetCredits: 0, myVoices: [], voiceModels: [] };

/** A reply that only asks to sign in may lack the other fields. */
export async function fetchHeroes(signal?: AbortSignal): Promise<HeroesReply> {
  const reply = await api<Partial<HeroesReply>>(PATH, { signal });
  return { ...NOTHING_OFFERED, ...reply, heroes: Array.isArray(reply.heroes) ? reply.heroes : [] };
}

/** Without an id the hero is a new one. */
export async function saveHero(fields: Omit<Hero, "id">, id?: string): Promise<Hero> {
  const { hero } = await api<{ hero?: Hero }>(PATH, { method: id ? "PATCH" : "POST", body: { id, ...fields } });
  if (!hero) throw new Error("Не получилось сохранить");
  return hero;
}

export const deleteHero = (id: string) => api(`${PATH}?id=${encodeURIComponent(id)}`, { method: "DELETE" });

/** The address of a photo, or those of the frames that the service took from a video. */
export async function uploadHeroPhotos(
  picked: PickedFile,
  onPercent: (percent: number) => void,
  path = `${PATH}/upload`,
): Promise<string[]> {
  const reply = await uploadStream<{ refs: string[] }>(
    `${path}?name=${encodeURIComponent(picked.name)}`,
    { ...picked, type: "application/octet-stream" },
    `hero-${Date.now()}`,
    (sent, total) => onPercent(total ? Math.round((sent / total) * 100) : 0),
  );
  const { refs } = reply.data;
  if (reply.status !== 200 || !Array.isArray(refs)) throw replyError(reply, "Не удалось загрузить файл");
  return refs;
}

export async function drawSheet(body: SheetRequest): Promise<{ url: string; look?: string }> {
  const { url, look } = await api<{ url?: string; look?: string }>(`${PATH}/sheet`, { method: "POST", body });
  if (!url) throw new Error("Не получилось нарисовать - попробуйте ещё раз");
  return { url, look };
}
