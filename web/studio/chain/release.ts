import type { MediaItem } from "@/shared/service";
import { fileBaseName } from "../files/results";
import type { MediaOptions } from "../session/types";

/** What the steps have made so far. Each keeps only its newest result. */
export interface Release {
  idea: string;
  instrumental: boolean;
  title: string;
  style: string;
  lyrics: string;
  tracks: MediaItem[];
  chosenTrack: number;
  cover?: MediaItem;
  clip?: MediaItem;
  /** The one chat that all generations go to. */
  chatId: string | null;
}

export const EMPTY_RELEASE: Release = {
  idea: "",
  instrumental: false,
  title: "",
  style: "",
  lyrics: "",
  tracks: [],
  chosenTrack: 0,
  chatId: null,
};

/** The model that makes one part of a release, and the options that are always the same. */
export interface Maker {
  modelId: string;
  makes: MediaItem["type"];
  options: MediaOptions;
}

export const TRACK_MAKER: Maker = { modelId: "suno", makes: "audio", options: {} };
export const COVER_MAKER: Maker = { modelId: "nano-banana", makes: "image", options: { aspect: "1:1", count: 1 } };
export const CLIP_MAKER: Maker = {
  modelId: "grok-imagine",
  makes: "video",
  options: { aspect: "9:16", duration: 6, resolution: "480p" },
};

export const titleOfIdea = (idea: string) =>
  idea
    .replace(/[,.«»"].*/s, "")
    .trim()
    .slice(0, 40);

export const coverBrief = ({ title, style, idea }: Release) =>
  `Обложка музыкального релиза без текста и букв. Песня «${title}», стиль: ${style}. Идея: ${idea}`;

export const clipBrief = ({ style, idea }: Release) =>
  `Оживить обложку трека: ${idea}. Стиль музыки: ${style}. Плавное движение камеры, атмосфера клипа`;

/** The finished files, with the label of each one's button. */
export function filesOf({ title, tracks, chosenTrack, cover, clip }: Release) {
  const base = fileBaseName(title) || "Трек";
  const files = [
    { label: "Трек MP3", item: tracks[chosenTrack], name: `${base}.mp3` },
    { label: "Обложка", item: cover, name: `${base} - обложка.png` },
    { label: "Клип MP4", item: clip, name: `${base} - клип.mp4` },
  ];
  return files.flatMap(({ item, ...file }) => (item ? [{ ...file, url: item.url }] : []));
}
