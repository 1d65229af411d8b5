export const DEFAULT_SITE_MODEL = "claude-sonnet-5.5";

export const SITE_MODELS = [DEFAULT_SITE_MODEL, "claude-opus-5.5", "gpt-6.1", "gemini-4", "deepseek-v4.1", "glm-5.3"];
