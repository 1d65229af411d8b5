import type { CodeBlockHook, MarkdownOptions } from "../types";
import { CodeBlock } from "./CodeBlock";
import { closeOpenMarks } from "./openMarks";
import { ProseBlock } from "./ProseBlock";
import { type Segment, Segmenter } from "./segmenter";

/** Draws an answer that is still being written. Settled blocks stay as they are, so an update costs only its tail. */
export class StreamView {
  readonly #root: Element;
  readonly #options: MarkdownOptions;
  readonly #segmenter = new Segmenter();
  readonly #settledCode: CodeBlock[] = [];
  #tail: ProseBlock | CodeBlock | undefined;
  #text = "";

  constructor(root: Element, { sources, fileCards }: MarkdownOptions) {
    this.#root = root;
    this.#options = { sources, fileCards, plain: true };
    root.replaceChildren();
  }

  /** Whether the text only adds to what is drawn. */
  canShow(text: string): boolean {
    return text.slice(0, this.#text.length) === this.#text;
  }

  show(text: string, codeBlockHook?: CodeBlockHook): void {
    this.#text = text;
    if (codeBlockHook !== this.#options.codeBlockHook) {
      this.#options.codeBlockHook = codeBlockHook;
      for (const block of this.#settledCode) block.redraw(this.#options);
    }
    const segments = this.#segmenter.advance(text);
    for (const [index, segment] of segments.entries()) {
      if (index > 0) this.#settleTail();
      // Only the last segment is still being written; a mark left open in a settled one stays as it was written.
      const isTail = index === segments.length - 1 && segment.kind === "prose";
      this.#drawTail(isTail ? { ...segment, text: closeOpenMarks(segment.text) } : segment);
    }
  }

  #settleTail(): void {
    if (this.#tail instanceof CodeBlock) this.#settledCode.push(this.#tail);
    this.#tail = undefined;
  }

  #drawTail(segment: Segment): void {
    if (segment.kind === "code") {
      const block = this.#tail instanceof CodeBlock ? this.#tail : new CodeBlock(this.#root);
      block.draw(segment, this.#options);
      this.#tail = block;
    } else {
      const block = this.#tail instanceof ProseBlock ? this.#tail : new ProseBlock(this.#root);
      block.draw(segment, this.#options);
      this.#tail = block;
    }
  }
}
