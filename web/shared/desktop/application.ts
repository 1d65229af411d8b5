import { isApp, isMac, isWindows } from "@/shared/env";
import { invoke, system } from "@/shared/native";
import { bestEffort } from "./bestEffort";

export const appVersion = async () => (isApp ? system.version() : "");

/** The badge that counts running generations. */
export const setWorkProgress = (count: number) => bestEffort(() => invoke("set_work_progress", { count }));

export async function logLine(line: string): Promise<void> {
  if (!isApp) console.error(line);
  await bestEffort(() => invoke("log_line", { line }));
}

export interface Autostart {
  get(): Promise<boolean>;
  set(on: boolean): Promise<unknown>;
}

export function autostartControl(): Autostart {
  if (isApp) return { get: system.isAutostartEnabled, set: system.setAutostart };
  return {
    get: async () => localStorage.getItem("autostart") === "1",
    set: async (on) => localStorage.setItem("autostart", on ? "1" : "0"),
  };
}

interface ClientHints {
  userAgentData?: { getHighEntropyValues(hints: string[]): Promise<{ platformVersion?: string }> };
}

/** Windows 11, the first with the translucent window material, reports itself as platform version 13. */
const FIRST_MICA_VERSION = 13;

/** Tells the style sheets which system they dress. */
export function markPlatform(): void {
  const { dataset } = document.documentElement;
  dataset.os = isMac ? "mac" : isWindows ? "win" : "other";
  if (!isWindows) return;
  void bestEffort(async () => {
    const hints = await (navigator as ClientHints).userAgentData?.getHighEntropyValues(["platformVersion"]);
    if (Number.parseInt(hints?.platformVersion ?? "", 10) >= FIRST_MICA_VERSION) dataset.effect = "mica";
  });
}
