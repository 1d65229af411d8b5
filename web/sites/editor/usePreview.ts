import { type RefObject, useMemo, useState } from "react";
import { openLink } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useDomEvent } from "@/shared/hooks";
import { buildSitePreview } from "../preview/buildSitePreview";
import { type FrameReport, readReport } from "../preview/protocol";
import { useBrowserWindow } from "../preview/useBrowserWindow";
import { useClickGate } from "../preview/useClickGate";
import { numberSiteElements } from "../visual/edits";
import type { VisualEdits } from "../visual/useVisualEdits";
import type { SiteFiles } from "./useSiteFiles";

interface Options {
  chatId: string | null;
  title: string;
  files: SiteFiles;
  visual: VisualEdits;
  editing: boolean;
  /** False while something else stands in the frame's place. */
  visible: boolean;
  frame: RefObject<HTMLIFrameElement | null>;
  onPage: (path: string) => void;
}

/** The documents of the frame and of the browser's window, and what their messages do. */
export function usePreview({ chatId, title, files, visual, editing, visible, frame, onPage }: Options) {
  const { shown, page, images } = files;
  const [scrollTops] = useState(() => new Map<string, number>());

  const plainHtml = useMemo(() => page && buildSitePreview(shown, page, images), [shown, page, images]);
  const browserWindow = useBrowserWindow(chatId, plainHtml, title);
  const followsClick = useClickGate(frame);

  // A new document reloads the frame. So the scroll and the pending edits, which the frame already shows, are only
  // taken along when the page itself has changed or the frame has to load anyway.
  // biome-ignore lint/correctness/useExhaustiveDependencies: see above
  const html = useMemo(() => {
    if (!page) return null;
    const scroll = scrollTops.get(page);
    if (!editing) return buildSitePreview(shown, page, images, { scroll });
    const content = numberSiteElements(shown.get(page)?.content ?? "", visual.edits);
    const numbered = new Map<string, { content: string }>(shown).set(page, { content });
    return buildSitePreview(numbered, page, [...images, ...visual.attachments], { edit: true, scroll });
  }, [plainHtml, editing, visible, visual.resets]);

  function followLink(report: FrameReport) {
    if (report.type === "open") openLink(report.url);
    if (report.type !== "page") return;
    if (shown.has(report.path)) onPage(report.path);
    else toast(`Страницы ${report.path} пока нет - попросите её сделать`);
  }

  function followFrame(report: FrameReport) {
    if (report.type === "scroll" && page) scrollTops.set(page, report.top);
    if (report.type === "select" && editing) visual.select(report.selection);
    if (report.type === "text" && editing) visual.setText(report.i, report.html);
    if (report.type === "lead" && !editing) {
      toast("Это предпросмотр: на опубликованном сайте заявка придёт вам в Telegram и во вкладку «Заявки»");
    }
  }

  /** Where live changes of the look are posted. */
  const frames = () =>
    [frame.current?.contentWindow, browserWindow.window].flatMap((one) => (one && !one.closed ? [one] : []));

  useDomEvent("message", ({ source, data }) => {
    const report = frames().some((one) => one === source) && readReport(data);
    if (!report) return;
    // What the browser's window asks to open is up to the browser's own pop-up blocker.
    const isFrame = source !== browserWindow.window;
    if (isFrame && report.type === "open" && !followsClick()) return;
    followLink(report);
    if (isFrame) followFrame(report);
  });

  return { html, frames, openBrowserWindow: browserWindow.open };
}
