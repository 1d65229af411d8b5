import { AUTO_MODEL, findModel } from "@/shared/catalog";
import type { ChatSeed } from "@/shared/navigation";
import { findBuiltinAssistant } from "../prompts";
import { fetchAssistant } from "./api";
import { shownAvatar } from "./describe";
import { isUserAssistantId } from "./id";
import type { AssistantSummary } from "./types";

/** `firstStarter` moves to the front of the starters. */
export function seedOf(assistant: AssistantSummary, firstStarter?: string): ChatSeed {
  const { id, name, description, model_id, search } = assistant;
  const others = (assistant.starters ?? []).filter((starter) => starter !== firstStarter);
  return {
    assistant: id,
    model: findModel(model_id)?.id ?? AUTO_MODEL,
    asst: {
      id,
      name,
      avatar: shownAvatar(assistant),
      description: description ?? "",
      starters: firstStarter ? [firstStarter, ...others] : others,
      model_id: model_id || AUTO_MODEL,
      search: Boolean(search),
    },
  };
}

/** Nothing for an id that is neither a user's assistant nor a built-in one. */
export async function seedById(id: string): Promise<ChatSeed | undefined> {
  if (isUserAssistantId(id)) return seedOf(await fetchAssistant(id));
  const builtIn = findBuiltinAssistant(id);
  return builtIn && { assistant: id, model: builtIn.model };
}
