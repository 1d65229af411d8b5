import { openLink } from "@/shared/desktop";
import { emit, toast } from "@/shared/events";

declare module "@/shared/events" {
  interface WindowEvents {
    /** Asks the code view to open the file with this path. */
    "qorn:open-file": string;
  }
}

export const COPY_LABEL = "Копировать";
const COPIED_MS = 1500;
const labelTimers = new WeakMap<Element, number>();

async function copyCode(button: Element): Promise<void> {
  try {
    await navigator.clipboard.writeText(button.closest(".code")?.querySelector("code")?.textContent ?? "");
  } catch {
    toast("Буфер обмена недоступен");
    return;
  }
  button.textContent = "Скопировано";
  clearTimeout(labelTimers.get(button));
  labelTimers.set(
    button,
    window.setTimeout(() => button.replaceChildren(COPY_LABEL), COPIED_MS),
  );
}

export function handleClick(event: MouseEvent, onOpenResult?: (index: number) => void): void {
  if (event.defaultPrevented || !(event.target instanceof Element)) return;
  const control = event.target.closest("[data-open], [data-art], [data-copy], [href]");
  if (!control) return;
  // A link written as raw HTML (in MathML, any element) carries no mark of ours, and must not navigate the window either.
  event.preventDefault();

  const path = control.getAttribute("data-open");
  const result = control.getAttribute("data-art");
  if (path !== null) emit("qorn:open-file", path);
  else if (result !== null) onOpenResult?.(Number(result));
  else if (control.hasAttribute("data-copy")) void copyCode(control);
  else openLink(control.getAttribute("href") ?? "");
}
