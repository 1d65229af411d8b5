// The only code that touches the microphone. It records through an audio worklet, because the engine's own
// `MediaRecorder` delivers no bytes.
export {
  BLOCK_SIZE,
  MicrophoneError,
  openMicrophone,
  prepareMicrophone,
} from "./microphone";
export { startTake, type Take } from "./take";
export { VoiceRecorder } from "./VoiceRecorder";
export { encodeWav, SPEECH_RATE } from "./wav";
