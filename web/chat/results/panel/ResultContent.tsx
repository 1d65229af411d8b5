import { Markdown } from "@/shared/markdown";
import { cx } from "@/shared/ui";
import type { FoundResult } from "../types";
import { CodeView } from "./CodeView";
import { canPreview, previewDocument } from "./preview";

export type Tab = "view" | "code";

export function ResultContent({ result, tab }: { result: FoundResult; tab: Tab }) {
  const { kind, content } = result;
  if (kind === "doc" || kind === "table") {
    return (
      <div className="result-body">
        <Markdown text={content} streaming={result.partial} className={cx("result-reading", kind)} />
      </div>
    );
  }
  if (tab === "code" || !canPreview(result))
    return <CodeView text={content} lang={kind === "svg" ? "xml" : result.lang} />;
  if (result.partial) {
    return (
      <div className="result-body result-waiting" role="status">
        <p className="result-pulse">Страница создаётся - просмотр появится, когда ответ допишется</p>
      </div>
    );
  }
  // Scripts and nothing else: with our origin a model's page could reach the bridge through its parent.
  return (
    <iframe
      className="result-body"
      title={`Просмотр: ${result.title}`}
      sandbox="allow-scripts"
      srcDoc={previewDocument(result)}
    />
  );
}
