import { ASSISTANTS } from "./assistants";
import { ROLES } from "./roles";
import type { BuiltinAssistant } from "./types";

export const PROMPT_LIBRARY = { roles: ROLES, assistants: ASSISTANTS };

export function findBuiltinAssistant(id: string | null | undefined): BuiltinAssistant | undefined {
  return ASSISTANTS.find((assistant) => assistant.id === id);
}
