import type { ReactNode } from "react";
import { OfflineBanner } from "./OfflineBanner";
import { Toast } from "./Toast";

/**
 * A window's content between its two notice rows: the offline pill above and the toast below. They take room of their
 * own while they show, so that neither covers a control or the text being read.
 */
export function WindowFrame({ children }: { children: ReactNode }) {
  return (
    <div className="frame">
      <OfflineBanner />
      <div className="frame-body">{children}</div>
      <Toast />
    </div>
  );
}
