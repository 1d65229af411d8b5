import type { ModelRecord } from "@/shared/catalog";

export const DEFAULT_CODE_MODEL = "claude-sonnet-5.5";

/** In the order in which they are offered. */
export const CODE_MODEL_IDS: readonly string[] = [
  "claude-sonnet-5.5",
  "gpt-6.1",
  "grok-build",
  "claude-opus-5.5",
  "gpt-6.1-thinking",
  "claude-fable-5.1",
  "gpt-6-astra",
  "gemini-4",
  "kimi-k3.1",
  "kimi-k2.7-code",
  "glm-5.3",
  "deepseek-v4-pro",
  "deepseek-v4.1",
  "qwen-3.8-max",
  "devstral-2",
  "minimax-m3",
  "claude-haiku-5.5",
  "gpt-6-mini",
  "glm-5.3-flash",
  "deepseek-v4.1-flash",
];

export function isCodeModel(model: ModelRecord | null | undefined): boolean {
  return model?.kind === "text" && !model.soon && CODE_MODEL_IDS.includes(model.id);
}
