import type { PickedFile } from "@/shared/desktop";
import { pluralRu } from "@/shared/text";
import { fileExtension } from "../kit";
import type { OwnVoice, VoiceTerms } from "./api";

const VOICE_AUDIO_EXTENSIONS = ["mp3", "m4a", "wav", "ogg", "webm", "aac", "flac", "opus"];
const VOICE_VIDEO_EXTENSIONS = ["mp4", "mov", "webm", "mkv"];
const DAY_MS = 86_400_000;

export const VOICE_FILE_FILTER = {
  name: "Аудио или видео",
  extensions: [...new Set([...VOICE_AUDIO_EXTENSIONS, ...VOICE_VIDEO_EXTENSIONS])],
};

export const GENDER_LABELS = { m: "Мужской", f: "Женский" };

/** Why the file cannot be taken; null when it can. */
export function fileRefusal({ name, size }: Pick<PickedFile, "name" | "size">): string | null {
  const limitMb = VOICE_VIDEO_EXTENSIONS.includes(fileExtension(name)) ? 300 : 50;
  return size > limitMb * 1024 ** 2 ? `Файл больше ${limitMb} МБ - нужно аудио до 50 МБ или видео до 300 МБ` : null;
}

export function lifetimeText({ expired, expires_at }: Pick<OwnVoice, "expired" | "expires_at">, now: number): string {
  if (expired) return "Истёк - запишите заново";
  if (!expires_at) return "Хранится постоянно";
  const expiresMs = expires_at < 1e12 ? expires_at * 1000 : expires_at;
  return `Удалится через ${Math.max(1, Math.ceil((expiresMs - now) / DAY_MS))} дн., если не использовать`;
}

/** "10 секунд до 3 минут речи", after "от". */
export function speechLengthText({ minSec, maxSec }: Pick<VoiceTerms, "minSec" | "maxSec">): string {
  const maxMinutes = Math.round(maxSec / 60);
  const seconds = pluralRu(minSec, "секунды", "секунд", "секунд");
  return `${minSec} ${seconds} до ${maxMinutes} ${pluralRu(maxMinutes, "минуты", "минут", "минут")} речи`;
}

export const tooShortText = ({ minSec }: Pick<VoiceTerms, "minSec">) =>
  `Запись короче ${minSec} ${pluralRu(minSec, "секунды", "секунд", "секунд")} - перезапишите подольше.`;
