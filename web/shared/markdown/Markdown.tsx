import { memo, useEffect, useLayoutEffect, useRef } from "react";
import { cx } from "@/shared/ui";
import { handleClick } from "./clicks";
import { useKatexVersion } from "./katex";
import { loadedRenderer, loadRenderer, useRendererVersion } from "./renderer";
import type { StreamView } from "./stream/StreamView";
import type { MarkdownOptions } from "./types";
import "./markdown.css";

interface Props extends Omit<MarkdownOptions, "plain"> {
  text: string;
  /**
   * The text is still growing: only its tail is drawn again, code is not highlighted, and a caret blinks. A new
   * `codeBlockHook` is asked about every block again, so keep it the same from batch to batch where you can.
   */
  streaming?: boolean;
  className?: string;
  /** A card of `codeBlockHook` was pressed; the argument is its `data-art`. */
  onOpenResult?: (index: number) => void;
}

/**
 * What the element holds now: a whole rendering, a stream with the settings that its settled blocks depend on, or the
 * plain text until the renderer arrives.
 */
type Drawn = { html: string } | { stream: StreamView; settings: string } | { plain: string };

export const Markdown = memo(function Markdown({
  text,
  sources,
  fileCards,
  codeBlockHook,
  streaming = false,
  className,
  onOpenResult,
}: Props) {
  const root = useRef<HTMLDivElement>(null);
  const drawn = useRef<Drawn>({ html: "" });
  const katexVersion = useKatexVersion();
  const rendererVersion = useRendererVersion();

  // biome-ignore lint/correctness/useExhaustiveDependencies: the plain text is drawn again when the renderer arrives
  useLayoutEffect(() => {
    const element = root.current;
    if (!element) return;
    const last = drawn.current;
    const renderer = loadedRenderer();
    if (!renderer) {
      void loadRenderer();
      if (!("plain" in last) || last.plain !== text) element.textContent = text;
      drawn.current = { plain: text };
    } else if (streaming) {
      const settings = JSON.stringify([katexVersion, fileCards, sources?.map(({ url }) => url)]);
      const goesOn = "stream" in last && last.settings === settings && last.stream.canShow(text);
      const stream = goesOn ? last.stream : new renderer.StreamView(element, { sources, fileCards });
      stream.show(text, codeBlockHook);
      drawn.current = { stream, settings };
    } else {
      const html = renderer.renderMarkdown(text, { sources, fileCards, codeBlockHook });
      // Writing the same HTML again would drop the user's selection.
      if (!("html" in last) || last.html !== html) element.innerHTML = html;
      drawn.current = { html };
    }
  }, [text, sources, fileCards, codeBlockHook, streaming, katexVersion, rendererVersion]);

  useEffect(() => {
    const element = root.current;
    const onClick = (event: MouseEvent) => handleClick(event, onOpenResult);
    element?.addEventListener("click", onClick);
    return () => element?.removeEventListener("click", onClick);
  }, [onOpenResult]);

  return <div ref={root} className={cx("md", streaming && "streaming", className)} />;
});
