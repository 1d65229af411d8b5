import { unhidden } from "@/shared/text";

/** The recording's name without its last extension, and never a hidden file. */
export const transcriptFileName = (recording: string) =>
  `${unhidden(recording).replace(/(.)\.[^.]*$/, "$1") || "Стенограмма"}.txt`;
