// What the video tools share. Looks that need no component are the `vt-` classes of kit.css.
import "./kit.css";

export { ChipsField } from "./ChipsField";
export { ChoiceField } from "./ChoiceField";
export {
  fileExtension,
  isVideoName,
  libraryFileName,
  stripExtension,
  VIDEO_EXTENSIONS,
  videoFileName,
} from "./fileNames";
export { LANGUAGE_NAMES, LANGUAGES } from "./languages";
export { SaveButton } from "./SaveButton";
export { SliderField } from "./SliderField";
export * from "./subtitles";
export { ToolIntro } from "./ToolIntro";
export {
  clipsText,
  dotted,
  fromCreditsText,
  remainingText,
  requestsText,
  secondsText,
  upToRequestsText,
} from "./texts";
export { type Saver, useSaveWithProgress } from "./useSaveWithProgress";
export { VideoPlayer } from "./VideoPlayer";
export { VoiceSelect } from "./VoiceSelect";
export { VOICE_OVER_MODELS } from "./voiceModels";
