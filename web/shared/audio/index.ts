export { AudioPlayer } from "./AudioPlayer";
export { formatClock } from "./formatClock";
export { VoiceSampleButton, VoiceSampleMark } from "./VoiceSampleButton";
export { stopVoicePreview, useVoicePreview, voicePreviewUrl } from "./voicePreview";
