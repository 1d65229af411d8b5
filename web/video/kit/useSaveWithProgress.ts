import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { saveFile } from "@/shared/service";

export type Saver = ReturnType<typeof useSaveWithProgress>;

/** Saves one file of the service at a time. A key names the button that shows the progress. */
export function useSaveWithProgress() {
  const [running, setRunning] = useState<{ key: string; percent?: number }>();

  const [save, busy] = useAction(async (key: string, url: string, name: string) => {
    setRunning({ key });
    const report = (got: number, total: number) =>
      setRunning({ key, percent: total > 0 ? Math.round((got / total) * 100) : undefined });
    if (await saveFile(url, name, report)) toast("Сохранено");
  });

  function label(key: string, idle: string): string {
    if (!busy || running?.key !== key) return idle;
    return running.percent === undefined ? "Сохраняю…" : `Сохраняю… ${running.percent}%`;
  }

  return { save, label, busy };
}
