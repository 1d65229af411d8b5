import type { MediaItem } from "../chat/index.ts";
import { newId, type Service } from "../core/index.ts";
import { clip, mp3, picture, wav } from "../samples/index.ts";
import { lyricsAbout } from "./assist.ts";
import type { Order } from "./order.ts";

type Files = Service["files"];

const PICTURE_SIDE = 640;
const SONG_SECONDS = 6;

function sidesOf(aspect = "1:1"): { width: number; height: number } {
  const [across = 1, down = 1] = aspect.split(":").map(Number);
  const unit = PICTURE_SIDE / Math.max(across, down);
  return { width: Math.round(across * unit), height: Math.round(down * unit) };
}

const drawn = (files: Files, sides: { width: number; height: number }) =>
  files.add("picture.png", picture({ ...sides, seed: newId() })).url;

function pictures(files: Files, { options }: Order): MediaItem[] {
  return Array.from({ length: options.count ?? 1 }, () => ({
    type: "image",
    url: drawn(files, sidesOf(options.aspect)),
  }));
}

export function video(files: Files, aspect: string | undefined, ref?: { res?: string; sound?: boolean }): MediaItem {
  const { width, height } = sidesOf(aspect);
  const { url } = files.add("clip.mp4", clip(height > width ? "tall" : "wide"));
  return { type: "video", url, ref: ref && { ...ref, task: newId() } };
}

export function songs(files: Files, { model, prompt, options }: Order): MediaItem[] {
  const isSung = model.media?.lyrics !== "none" && !options.instrumental;
  return Array.from({ length: model.media?.tracks ?? 1 }, () => ({
    type: "audio",
    url: files.add("song.mp3", mp3(newId())).url,
    title: options.title ?? "Трек",
    cover: model.media?.advanced ? drawn(files, { width: 160, height: 160 }) : undefined,
    lyrics: isSung ? (options.lyrics ?? lyricsAbout(prompt)) : undefined,
    ref: { task: newId(), audio: newId(), dur: SONG_SECONDS },
  }));
}

/** An uncompressed sound on which no further work is offered. */
export function sound(files: Files, title?: string, pitch?: number): MediaItem {
  return { type: "audio", url: files.add("sound.wav", wav({ pitch })).url, title };
}

export function resultsOf(files: Files, order: Order): MediaItem[] {
  const { model, options } = order;
  if (model.kind === "music") return songs(files, order);
  if (model.kind === "voice") return [sound(files)];
  if (model.kind !== "video") return pictures(files, order);
  const res = options.resolution ?? model.media?.resolutions?.[0];
  return [video(files, options.aspect, { res, sound: options.audio !== false })];
}
