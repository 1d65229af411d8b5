// The commands of the quick window and the dictation pill.
import { isApp } from "@/shared/env";
import { invoke } from "@/shared/native";
import { bestEffort } from "./bestEffort";

export async function hideQuick(): Promise<void> {
  if (isApp) await invoke("quick_hide");
}

export async function resizeQuick(height: number): Promise<void> {
  if (isApp) await invoke("quick_resize", { height });
}

export async function openInMain(chatId: string | null): Promise<void> {
  if (isApp) await invoke("open_in_main", { chatId });
}

export const hideDictation = () => bestEffort(() => invoke("dictate_hide"));

/**
 * Pastes into the program that has the focus, or at least leaves the text on the clipboard.
 * With `restore`, a successful paste gives the clipboard its earlier content back.
 */
export async function pasteText(text: string, restore = false): Promise<"pasted" | "clipboard"> {
  if (isApp) return invoke("paste_text", { text, restore });
  await navigator.clipboard?.writeText(text).catch(() => {});
  return "clipboard";
}
