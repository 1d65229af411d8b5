import { isApp } from "@/shared/env";
import { errorText } from "@/shared/errors";
import { findUpdate, updaterLogLine } from "./api";
import { changeUpdates, setPutOff, setUpdateState, updates } from "./store";
import { updateErrorText } from "./texts";

let checkInFlight: Promise<void> | null = null;

/** No check starts during a download, and one that ends during it is dropped: it could take the cancel button away. */
const isLoading = () => updates.get().updateState.kind === "loading";

async function check(manual: boolean): Promise<void> {
  try {
    const pendingUpdate = await findUpdate();
    if (isLoading()) return;
    changeUpdates({ pendingUpdate });
    if (!pendingUpdate) setUpdateState({ kind: manual ? "latest" : "idle" });
    else if (!manual && pendingUpdate.version === updates.get().putOff) setUpdateState({ kind: "idle" });
    else setUpdateState({ kind: "found", version: pendingUpdate.version });
  } catch (error) {
    updaterLogLine(`update check failed: ${errorText(error)}`);
    // What an earlier check found stays on offer: the failure says nothing about it.
    if (isLoading() || (!manual && updates.get().updateState.kind === "found")) return;
    setUpdateState(manual ? { kind: "error", message: updateErrorText(error) } : { kind: "idle" });
  }
}

/** An automatic check is silent unless it finds something. A call joins a check in flight, and never fails. */
export async function checkForUpdate(manual = false): Promise<void> {
  if (!isApp || isLoading()) return;
  if (manual && !checkInFlight) {
    setUpdateState({ kind: "checking" });
    setPutOff(null);
  }
  checkInFlight ??= check(manual).finally(() => {
    checkInFlight = null;
  });
  await checkInFlight;
}
