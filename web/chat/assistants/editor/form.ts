import { AUTO_MODEL } from "@/shared/catalog";
import { AVATAR_COLORS } from "../options";
import type { Assistant, AssistantForm, Moderation, Visibility } from "../types";

/** Without an assistant it is the empty form. */
export const formOf = (assistant: Partial<Assistant> = {}): AssistantForm => ({
  name: assistant.name ?? "",
  avatar: assistant.avatar ?? { kind: "letter", v: "", color: AVATAR_COLORS[0] },
  description: assistant.description ?? "",
  instructions: assistant.instructions ?? "",
  starters: assistant.starters?.length ? assistant.starters : [""],
  model_id: assistant.model_id ?? AUTO_MODEL,
  search: Boolean(assistant.search),
  category: assistant.category ?? "other",
  visibility: assistant.visibility ?? "private",
});

export const filledStarters = ({ starters }: AssistantForm) => starters.map((text) => text.trim()).filter(Boolean);

export function savedText({ status }: Moderation, visibility: Visibility): string {
  if (status === "pending") return "Сохранено и отправлено на проверку";
  const isRefused = status === "rejected" && visibility === "public";
  return isRefused ? "Сохранено, но в каталог не принят - см. замечания" : "Сохранено";
}
