import { LANGUAGE_NAMES } from "../../web/video/kit/languages.ts";
import { SUBTITLE_POSITIONS, SUBTITLE_STYLES } from "../../web/video/kit/subtitles.ts";
import { VOICE_OVER_MODELS } from "../../web/video/kit/voiceModels.ts";
import { is } from "../core/index.ts";

export const isSubtitleStyle = is.oneOf(...SUBTITLE_STYLES);
export const isSubtitlePosition = is.oneOf(...SUBTITLE_POSITIONS.map(([position]) => position));
export const isLanguage = is.oneOf(...LANGUAGE_NAMES.keys());
export const isVoiceOverModel = is.oneOf(...VOICE_OVER_MODELS);

export const between =
  (least: number, most: number) =>
  (value: unknown): value is number =>
    is.number(value) && value >= least && value <= most;
