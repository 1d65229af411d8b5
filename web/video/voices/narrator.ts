import { findModel } from "@/shared/catalog";
import { VOICE_OVER_MODELS } from "../kit";

/** The user's own voice, when there is one, takes the ready voice's place. */
export interface NarratorVoice {
  voiceModel: string;
  voice: string;
  myVoice: string | null;
}

export const narratorVoiceModels = () => VOICE_OVER_MODELS.flatMap((id) => findModel(id) ?? []);

export const firstVoiceOf = (modelId: string | undefined) => findModel(modelId)?.media?.voices?.[0]?.id ?? "";

/** The default narrator, as far as `chosen` names no other. */
export const narratorOf = (chosen: Partial<NarratorVoice> = {}): NarratorVoice => ({
  voiceModel: chosen.voiceModel || VOICE_OVER_MODELS[0],
  voice: chosen.voice || firstVoiceOf(narratorVoiceModels()[0]?.id),
  myVoice: chosen.myVoice ?? null,
});
