import { lazy } from "react";

export const VoiceConversation = lazy(async () => ({
  default: (await import("./VoiceConversation")).VoiceConversation,
}));
