import { codeCard, codeListing } from "../codeBlocks";
import { sanitize } from "../sanitize";
import type { MarkdownOptions } from "../types";
import { parseHtml } from "./parseHtml";
import type { CodeSegment } from "./segmenter";

/** Code is laid out in runs of lines of about this length, so that new text reflows only the last run. */
const RUN_LENGTH = 1000;

/** One fenced block: its card, or a listing that only ever gains text. */
export class CodeBlock {
  /** Marks the block's place while its nodes are exchanged. */
  readonly #end = new Text();
  #segment: CodeSegment | undefined;
  #nodes: ChildNode[] = [];
  #html = "";
  #listing: Element | null = null;
  #lastRun: Element | undefined;
  #lastRunStart = 0;

  constructor(root: Element) {
    root.append(this.#end);
  }

  draw(segment: CodeSegment, options: MarkdownOptions): void {
    this.#segment = segment;
    const card = codeCard(segment.info, segment.code, options);
    const html = card ?? codeListing(segment.info, "", options);
    if (html !== this.#html) {
      const fragment = parseHtml(sanitize(html));
      this.#html = html;
      this.#listing = card ? null : fragment.querySelector("code");
      this.#lastRun = undefined;
      this.#lastRunStart = 0;
      for (const node of this.#nodes) node.remove();
      this.#nodes = [...fragment.childNodes];
      this.#end.before(fragment);
    }
    if (this.#listing) this.#write(this.#listing, segment.code);
  }

  redraw(options: MarkdownOptions): void {
    if (this.#segment) this.draw(this.#segment, options);
  }

  #write(listing: Element, code: string): void {
    for (;;) {
      this.#lastRun ??= listing.appendChild(Object.assign(document.createElement("span"), { className: "code-run" }));
      const end = code.indexOf("\n", this.#lastRunStart + RUN_LENGTH) + 1;
      const text = code.slice(this.#lastRunStart, end || undefined);
      if (this.#lastRun.textContent !== text) this.#lastRun.textContent = text;
      if (!end) return;
      this.#lastRun = undefined;
      this.#lastRunStart = end;
    }
  }
}
