import { findModel } from "@/shared/catalog";
import { optionsOf } from "../session/generations";
import type { Generation } from "../session/types";

/** "Продлить · +6 с" for a generation that an action made, and nothing for any other. */
export function actionCaption(generation: Generation): string | undefined {
  const { action } = optionsOf(generation);
  if (!action) return undefined;
  const offered = findModel(generation.a.model_id)?.media?.actions?.find(({ id }) => id === action.type);
  return [offered?.label ?? "Действие", action.len && `+${action.len} с`, action.to].filter(Boolean).join(" · ");
}
