import { useEffect, useState } from "react";
import { PREVIEW_SANDBOX } from "./buildSitePreview";

// The window has this page's origin, so the site gets only a sandboxed frame in it, whose messages are passed on.
const SHELL = `<!DOCTYPE html>
<body style="margin:0">
<iframe title="Предпросмотр сайта" sandbox="${PREVIEW_SANDBOX}" style="position:fixed;width:100%;height:100%;border:0"></iframe>
<script>
  addEventListener("message", ({ source, data }) => {
    if (source === frames[0]) opener.postMessage(data, "*");
    else if (source === opener) frames[0].postMessage(data, "*");
  });
</script>`;

/** In an ordinary browser: a window of its own that follows the preview. */
export function useBrowserWindow(chatId: string | null, html: string | null, title: string) {
  // Wrapped, because opening it again gives the same window with an empty frame.
  const [opened, setOpened] = useState<{ window: Window } | null>(null);

  useEffect(() => {
    if (!opened || opened.window.closed) return;
    const { document } = opened.window;
    const frame = document.querySelector("iframe");
    document.title = `${title} - предпросмотр`;
    if (frame && html !== null && frame.srcdoc !== html) frame.srcdoc = html;
  }, [opened, html, title]);

  /** False when the browser refuses. */
  function open(): boolean {
    const popup = window.open("", `qorn-preview-${chatId ?? "new"}`, "width=1280,height=860");
    if (!popup) return false;
    popup.document.open().write(SHELL);
    popup.document.close();
    popup.focus();
    setOpened({ window: popup });
    return true;
  }

  return { window: opened?.window ?? null, open };
}
