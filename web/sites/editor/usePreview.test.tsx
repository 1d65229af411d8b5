import { act, renderHook } from "@testing-library/react";
import { afterEach, expect, test, vi } from "vitest";
import { collectEvents } from "@/shared/testing";
import type { VisualEdits } from "../visual/useVisualEdits";
import { usePreview } from "./usePreview";
import type { SiteFiles } from "./useSiteFiles";

afterEach(() => document.body.replaceChildren());

function aWindow(): Window {
  const frame = document.body.appendChild(document.createElement("iframe"));
  if (!frame.contentWindow) throw new Error("The test's document gives frames no window");
  return frame.contentWindow;
}

/** The editor's preview of a site of two pages, in a frame that has the focus as after a click in it. */
function openPreview({ editing = false } = {}) {
  const frame = document.body.appendChild(document.createElement("iframe"));
  frame.focus();
  const stored = (path: string) => ({ path, lang: "html", content: `<p>${path}</p>`, version: 1, msgId: "a" });
  const shown = new Map(["index.html", "menu.html"].map((path) => [path, stored(path)]));
  const files = { shown, page: "index.html", images: [] } as Partial<SiteFiles> as SiteFiles;
  const visual = { edits: [], attachments: [], resets: 0, select: vi.fn(), setText: vi.fn() };
  const onPage = vi.fn();
  const options = {
    chatId: "c",
    title: "Кофейня",
    files,
    visual: visual as Partial<VisualEdits> as VisualEdits,
    editing,
    visible: true,
    frame: { current: frame },
    onPage,
  };
  const { result } = renderHook(() => usePreview(options));
  const post = (data: object, source: Window | null = frame.contentWindow) =>
    act(() => void window.dispatchEvent(new MessageEvent("message", { data, source })));
  const opened = vi.spyOn(window, "open").mockReturnValue(null);
  return { result, post, onPage, visual, opened, toasts: collectEvents("toast") };
}

test("only the frame is heard, and a scroll report does not rebuild it", () => {
  const { result, post, onPage, opened, toasts } = openPreview();
  const stranger = aWindow();
  for (const data of [{ qornPage: "menu.html" }, { qornOpen: "https://example.com/" }, { qornLead: 1 }]) {
    post(data, stranger);
  }
  expect([onPage.mock.calls, opened.mock.calls, toasts]).toEqual([[], [], []]);

  const html = result.current.html;
  post({ qornScroll: 300 });
  expect(result.current.html).toBe(html);

  post({ qornPage: "menu.html" });
  post({ qornPage: "prices.html" });
  post({ qornLead: 1 });
  expect(onPage.mock.calls).toEqual([["menu.html"]]);
  expect(toasts).toEqual([
    "Страницы prices.html пока нет - попросите её сделать",
    "Это предпросмотр: на опубликованном сайте заявка придёт вам в Telegram и во вкладку «Заявки»",
  ]);
});

test("while editing, the frame's selections count and its forms are the editor's", () => {
  const { post, visual, toasts } = openPreview({ editing: true });
  post({ qornLead: 1 });
  post({ ve: "text", i: 2, html: "Кофе" });
  expect(toasts).toEqual([]);
  expect(visual.setText).toHaveBeenCalledExactlyOnceWith(2, "Кофе");
});
