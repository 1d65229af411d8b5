import { findModel } from "@/shared/catalog";
import type { MenuItem } from "@/shared/desktop";
import type { Chat } from "@/shared/service";

export type ChatAction = "pin" | "rename" | "window" | "select" | "delete";

/** A window of its own can show nothing but a conversation. */
const fitsWindow = ({ kind, model_id }: Chat) =>
  kind !== "code" && kind !== "site" && (findModel(model_id)?.kind ?? "text") === "text";

export const menuOf = (chat: Chat): MenuItem<ChatAction>[] => [
  { id: "pin", text: chat.pinned ? "Открепить" : "Закрепить" },
  { id: "rename", text: "Переименовать" },
  ...(fitsWindow(chat) ? [{ id: "window", text: "Открыть в отдельном окне" } as const] : []),
  { id: "select", text: "Выбрать несколько" },
  "-",
  { id: "delete", text: "Удалить", danger: true },
];
