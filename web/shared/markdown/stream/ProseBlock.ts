import { renderMarkdown } from "../renderMarkdown";
import type { MarkdownOptions } from "../types";
import { parseHtml } from "./parseHtml";
import type { ProseSegment } from "./segmenter";

const JOINABLE = "ul, ol, table, blockquote";

function content(element: Element): Element {
  return element.querySelector(":scope > tbody") ?? element;
}

/** The nodes of one prose segment. It is redrawn only while it is the last thing in the answer. */
export class ProseBlock {
  readonly #root: Element;
  readonly #before: Element | null;
  #nodes: ChildNode[] = [];
  #html = "";

  constructor(root: Element) {
    this.#root = root;
    this.#before = root.lastElementChild;
  }

  draw({ text, continues }: ProseSegment, options: MarkdownOptions): void {
    const html = text.trim() && renderMarkdown(text, options);
    if (html === this.#html) return;
    this.#html = html;
    for (const node of this.#nodes.splice(0)) node.remove();

    const fragment = parseHtml(html);
    const first = fragment.firstElementChild;
    if (continues && first?.matches(JOINABLE) && first.tagName === this.#before?.tagName) {
      first.remove();
      this.#append(content(this.#before), [...content(first).childNodes]);
    }
    this.#append(this.#root, [...fragment.childNodes]);
  }

  #append(parent: Element, nodes: ChildNode[]): void {
    parent.append(...nodes);
    this.#nodes.push(...nodes);
  }
}
