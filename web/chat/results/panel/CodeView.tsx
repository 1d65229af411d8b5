import { useDeferredValue, useMemo } from "react";
import { escapeHtml, highlightCode } from "@/shared/markdown";

const LONGEST_HIGHLIGHTED = 200_000;
const DETECTION_SAMPLE = 30_000;

function listingOf(text: string, lang: string) {
  return {
    numbers: Array.from(text.split("\n"), (_, index) => index + 1).join("\n"),
    html: {
      __html: text.length > LONGEST_HIGHLIGHTED ? escapeHtml(text) : highlightCode(text, lang, true, DETECTION_SAMPLE),
    },
  };
}

export function CodeView({ text, lang }: { text: string; lang: string }) {
  // While the code is being written, highlighting it again gives way to the chat.
  const shown = useDeferredValue(text);
  const { numbers, html } = useMemo(() => listingOf(shown, lang), [shown, lang]);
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
