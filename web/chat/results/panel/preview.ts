import type { FoundResult } from "../types";

const DRAWING_HEAD =
  '<!doctype html><meta charset="utf-8"><style>html,body{height:100%;margin:0}' +
  "body{display:grid;place-items:center;background:#fff}body>svg{max-width:100%;max-height:100vh;height:auto}</style>";

/** In a frame "#menu" is resolved against the application's address, and would load that in place of the page. */
const KEEP_ANCHORS_INSIDE = `<script>
addEventListener("click", (event) => {
  const href = event.target.closest?.("a[href]")?.getAttribute("href");
  if (event.defaultPrevented || !href?.startsWith("#")) return;
  event.preventDefault();
  location.hash = href;
});
</script>`;

export const canPreview = ({ kind }: FoundResult): boolean => kind === "html" || kind === "svg";

export function previewDocument({ kind, content }: FoundResult): string {
  if (kind === "svg") return `${DRAWING_HEAD}<body>${content}`;
  // A page that was cut short may end inside a tag or a script, where the addition would show as text.
  return /<\/html>\s*$/i.test(content) ? content + KEEP_ANCHORS_INSIDE : content;
}
