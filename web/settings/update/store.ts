import { isApp } from "@/shared/env";
import { createStore, useExternalStore } from "@/shared/hooks";
import type { PendingUpdate, Progress } from "./api";

export type UpdateState =
  | { kind: "browser" | "idle" | "checking" | "latest" }
  | { kind: "found" | "loading"; version: string }
  | { kind: "error"; message: string };

export type Install = { phase: "idle" } | { phase: "loading"; progress: Progress } | { phase: "error"; text: string };

interface Updates {
  updateState: UpdateState;
  /** What the last answered check found. */
  pendingUpdate: PendingUpdate | null;
  install: Install;
  /** The version that the user does not want to hear of again in this window. */
  putOff: string | null;
}

const PUT_OFF_KEY = "upd_later";

/** Lives as long as the page, so that a banner mounted by signing in or out shows a download that is running. */
export const updates = createStore<Updates>({
  updateState: { kind: isApp ? "idle" : "browser" },
  pendingUpdate: null,
  install: { phase: "idle" },
  putOff: sessionStorage.getItem(PUT_OFF_KEY),
});

export const changeUpdates = (change: Partial<Updates>) => updates.set({ ...updates.get(), ...change });

export const setUpdateState = (updateState: UpdateState) => changeUpdates({ updateState });

export const useUpdateState = () => useExternalStore(updates).updateState;

export function setPutOff(putOff: string | null): void {
  if (putOff === null) sessionStorage.removeItem(PUT_OFF_KEY);
  else sessionStorage.setItem(PUT_OFF_KEY, putOff);
  changeUpdates({ putOff });
}
