import { useState } from "react";
import { emit } from "@/shared/events";
import { useWindowEvent } from "@/shared/hooks";
import { useAuthedImage } from "../settings/useAuthedImage";
import { iconPath } from "./api";

declare module "@/shared/events" {
  interface WindowEvents {
    "qorn:site-icon": undefined;
  }
}

/** Makes every preview of the icon load it again. */
export const refreshSiteIcon = () => emit("qorn:site-icon");

export function useSiteIcon(chatId: string) {
  const [version, setVersion] = useState(0);
  useWindowEvent("qorn:site-icon", () => setVersion((known) => known + 1));
  return { url: useAuthedImage(`${iconPath(chatId)}&v=${version}`), version };
}
