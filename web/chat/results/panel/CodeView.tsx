import { useDeferredValue, useMemo } from "react";
import { escapeHtml, loadedRenderer, loadRenderer, useRendererVersion } from "@/shared/markdown";

const LONGEST_HIGHLIGHTED = 200_000;
const DETECTION_SAMPLE = 30_000;

function listingOf(text: string, lang: string) {
  // Plain until the highlighter arrives.
  const highlighter = loadedRenderer();
  if (!highlighter) void loadRenderer();
  return {
    numbers: Array.from(text.split("\n"), (_, index) => index + 1).join("\n"),
    html: {
      __html:
        !highlighter || text.length > LONGEST_HIGHLIGHTED
          ? escapeHtml(text)
          : highlighter.highlightCode(text, lang, true, DETECTION_SAMPLE),
    },
  };
}

export function CodeView({ text, lang }: { text: string; lang: string }) {
  // While the code is being written, highlighting it again gives way to the chat.
  const shown = useDeferredValue(text);
  const rendererVersion = useRendererVersion();
  // biome-ignore lint/correctness/useExhaustiveDependencies: the listing is highlighted again when the highlighter arrives
  const { numbers, html } = useMemo(() => listingOf(shown, lang), [shown, lang, rendererVersion]);
  return (
    <div className="result-body">
      <div className="code-view">
        <pre className="code-view-numbers" aria-hidden="true">
          {numbers}
        </pre>
        {/* biome-ignore lint/security/noDangerouslySetInnerHtml: the highlighter escapes the text */}
        <pre className="code-view-text hljs selectable" dangerouslySetInnerHTML={html} />
      </div>
    </div>
  );
}
