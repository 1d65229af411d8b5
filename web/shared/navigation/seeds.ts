import type { Attachment } from "@/shared/service";

export interface AssistantAvatar {
  kind: "letter" | "emoji" | "image";
  /** The letter, the emoji or the picture's address. */
  v: string;
  color: string;
}

/** As much of a user's assistant as a new chat needs. */
export interface SeedAssistant {
  id: string;
  name: string;
  avatar: AssistantAvatar;
  description: string;
  starters: string[];
  model_id: string;
  search: boolean;
}

/** How a new chat starts. */
export interface ChatSeed {
  /** A question to send at once. */
  text?: string;
  model?: string;
  /** Text put into the composer. */
  prefill?: string;
  atts?: Attachment[];
  private?: boolean;
  /** The id of a built-in assistant, or of the user's one in `asst`. */
  assistant?: string;
  asst?: SeedAssistant;
  projectId?: string;
  projectName?: string;
}

/** How a freshly opened studio tool starts. */
export interface StudioSeed {
  model?: string;
  prompt?: string;
  atts?: Attachment[];
  /** The hero whose pictures are among the attachments. */
  hero?: string;
}

/** What the editor of a new hero starts with. */
export interface HeroSeed {
  name?: string;
  desc?: string;
}
