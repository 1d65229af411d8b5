import { isApp } from "@/shared/env";
import { system } from "@/shared/native";

/** Hands an address to the system's browser, mail program or dialler. */
export async function openExternal(url: string): Promise<void> {
  if (isApp) await system.openUrl(url);
  else window.open(url, "_blank", "noopener");
}
