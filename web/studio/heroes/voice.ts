import { voicePreviewUrl } from "@/shared/audio";
import type { HeroesReply, HeroVoice } from "./types";

const OWN = "my:";

/** A voice as the value of a select's option; no voice is the empty text. */
export function heroVoiceKey(voice: HeroVoice | null | undefined): string {
  if (!voice) return "";
  return "my" in voice ? OWN + voice.my : `${voice.model}|${voice.voice}`;
}

export function parseHeroVoice(key: string): HeroVoice | null {
  if (!key) return null;
  if (key.startsWith(OWN)) return { my: key.slice(OWN.length) };
  const [model = "", ...rest] = key.split("|");
  return { model, voice: rest.join("|") };
}

export function sampleOf(voice: HeroVoice | null, myVoices: HeroesReply["myVoices"]): string | undefined {
  if (!voice) return undefined;
  if ("model" in voice) return voicePreviewUrl(voice.model, voice.voice);
  const own = myVoices.find(({ id }) => id === voice.my);
  return own?.preview || own?.sample;
}
