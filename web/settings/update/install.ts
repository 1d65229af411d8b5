import { errorText } from "@/shared/errors";
import { type PendingUpdate, type Progress, updaterLogLine } from "./api";
import { changeUpdates, setPutOff, setUpdateState } from "./store";
import { updateErrorText } from "./texts";

export async function installUpdate({ version, run }: PendingUpdate): Promise<void> {
  const showProgress = (progress: Progress) => changeUpdates({ install: { phase: "loading", progress } });
  showProgress({ pct: 0, mb: 0 });
  setUpdateState({ kind: "loading", version });
  try {
    await run(showProgress);
  } catch (error) {
    const isCancelled = errorText(error) === "cancelled";
    updaterLogLine(isCancelled ? "update: cancelled" : `update install failed: ${errorText(error)}`);
    changeUpdates({ install: isCancelled ? { phase: "idle" } : { phase: "error", text: updateErrorText(error) } });
    setUpdateState({ kind: "found", version });
  }
}

export function remindLater({ version }: PendingUpdate): void {
  setPutOff(version);
  changeUpdates({ install: { phase: "idle" } });
}
