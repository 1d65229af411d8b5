import { logLine } from "@/shared/desktop";
import { Channel, invoke } from "@/shared/native";

export interface Progress {
  /** Null while the size is unknown; 100 only once the install has begun. */
  pct: number | null;
  mb: number;
}

export interface PendingUpdate {
  version: string;
  notes: string;
  /** Settles only when it fails: a success restarts the application. */
  run(onProgress: (progress: Progress) => void): Promise<unknown>;
  cancel(): void;
}

interface Report {
  got?: number;
  total?: number | null;
  installing?: boolean;
}

const MEGABYTE = 1_048_576;

export const updaterLogLine = (line: string) => void logLine(line);

function progressOf({ got = 0, total, installing }: Report): Progress {
  if (installing) return { pct: 100, mb: 0 };
  return { pct: total ? Math.min(99, Math.round((got / total) * 100)) : null, mb: got / MEGABYTE };
}

export async function findUpdate(): Promise<PendingUpdate | null> {
  const found = await invoke<{ version: string; notes: string | null } | null>("update_check");
  if (!found) return null;
  return {
    version: found.version,
    notes: found.notes?.trim() ?? "",
    run(onProgress) {
      updaterLogLine(`update: download ${found.version}`);
      return invoke("update_install", { onProgress: new Channel<Report>((report) => onProgress(progressOf(report))) });
    },
    cancel: () => void invoke("update_cancel").catch(() => {}),
  };
}
