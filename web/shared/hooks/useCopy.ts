import { useState } from "react";
import { toast } from "@/shared/events";
import { useDebouncedCallback } from "./useDebounced";

const FLASH_MS = 1500;

/** `copied` is true for a moment after a copy. A refusal of the clipboard goes to `onError`, by default a toast. */
export function useCopy(onError: (message: string) => void = toast) {
  const [copied, setCopied] = useState(false);
  const endFlash = useDebouncedCallback(() => setCopied(false), FLASH_MS);

  async function copy(text: string): Promise<boolean> {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      onError("Буфер обмена недоступен");
      return false;
    }
    setCopied(true);
    endFlash();
    return true;
  }

  return { copied, copy };
}
