import { useEffect, useState } from "react";
import { accelFromKeyEvent, getShortcuts, pauseShortcuts, type ShortcutKind, setShortcut } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { useDomEvent, useLoad } from "@/shared/hooks";

const isPlainEscape = ({ key, ctrlKey, metaKey, altKey, shiftKey }: KeyboardEvent) =>
  key === "Escape" && !ctrlKey && !metaKey && !altKey && !shiftKey;

export function useShortcutEditor() {
  const { data: table, update, reload } = useLoad(getShortcuts);
  const [capturing, setCapturing] = useState<ShortcutKind | null>(null);
  const [error, setError] = useState("");

  /** Null restores the default; an empty text switches the shortcut off. */
  async function assign(kind: ShortcutKind, accel: string | null) {
    try {
      const changed = await setShortcut(kind, accel);
      update(() => changed);
      setError("");
    } catch (refusal) {
      setError(errorText(refusal));
    }
  }

  async function takeKey(event: KeyboardEvent) {
    // The key is ours alone: not the dialog's, not the page's bindings', and not the menu's.
    event.preventDefault();
    event.stopPropagation();
    if (isPlainEscape(event)) return setCapturing(null);
    const accel = accelFromKeyEvent(event);
    if (!capturing || !accel) return;
    setCapturing(null);
    await pauseShortcuts(false);
    await assign(capturing, accel);
  }

  const enabled = capturing !== null;
  useDomEvent("keydown", takeKey, { enabled, capture: true });
  // Otherwise a user who went to another program would be left there without the shortcuts.
  useDomEvent("blur", () => setCapturing(null), { enabled });
  useEffect(() => {
    if (!capturing) return;
    void pauseShortcuts(true);
    // The resume tries again the keys that another program held, which may be free by now.
    return () => void pauseShortcuts(false).then(reload);
  }, [capturing, reload]);

  function toggleCapture(kind: ShortcutKind) {
    setError("");
    setCapturing(kind === capturing ? null : kind);
  }

  return { table, capturing, error, toggleCapture, assign };
}
