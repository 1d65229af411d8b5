/** For narration and dubbing; the first is the default. A screen offers those that the catalogue holds. */
export const VOICE_OVER_MODELS = ["elevenlabs-turbo", "elevenlabs-v2", "gemini-tts", "minimax-speech"] as const;
