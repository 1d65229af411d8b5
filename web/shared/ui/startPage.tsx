import type { ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { installGuards, markPlatform } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { showCutLabelsWhole } from "./cutLabels";
import { ErrorBoundary } from "./ErrorBoundary";

/** Puts a window's root on the page, behind a crash guard named `scope`. */
export function startPage(scope: string, root: ReactNode): void {
  document.body.classList.toggle("in-app", isApp);
  installGuards();
  markPlatform();
  showCutLabelsWhole();
  const container = document.getElementById("root");
  if (!container) throw new Error("the page has no root element");
  createRoot(container).render(
    <ErrorBoundary root scope={scope}>
      {root}
    </ErrorBoundary>,
  );
}
