export { DictationPill } from "./dictation/DictationPill";
export { QuickWindow } from "./question/QuickWindow";
