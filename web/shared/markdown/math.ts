import { escapeHtml } from "./escapeHtml";
import { loadedKatex, loadKatex } from "./katex";
import { mapProse } from "./prose";

export interface Formula {
  tex: string;
  display: boolean;
  /** As the author wrote it, with its delimiters. */
  source: string;
}

const NOTATIONS = [
  { display: true, pattern: /\$\$([\s\S]+?)\$\$/g },
  { display: true, pattern: /\\\[([\s\S]+?)\\\]/g },
  { display: false, pattern: /\\\(([\s\S]+?)\\\)/g },
  // The conditions at both ends keep prices such as "$5 и $10" from reading as a formula.
  { display: false, pattern: /(?<![\\$\w])\$(?!\s)([^$\n]*[^\s$\\])\$(?![\d$])/g },
];

const PLACEHOLDER = /KTXM(\d+)KTX/g;

/**
 * Where a formula stays text: in code, and where the parser would read KaTeX's markup differently from how it was
 * built, which could turn the TeX source into live elements.
 */
const TEXT_ONLY = "code, textarea, title, select, svg, math";

/** Hides formulas from the Markdown parser behind placeholders. Until KaTeX has arrived they are left as text. */
export function extractMath(source: string): { text: string; formulas: Formula[] } {
  const formulas: Formula[] = [];
  const text = mapProse(source, (prose) =>
    NOTATIONS.reduce(
      (rest, { display, pattern }) =>
        rest.replace(pattern, (written, tex: string) => {
          const placeholder = `KTXM${formulas.length}KTX`;
          formulas.push({ tex: tex.trim(), display, source: written });
          return display ? `\n\n${placeholder}\n\n` : placeholder;
        }),
      prose,
    ),
  );
  if (formulas.length === 0 || loadedKatex()) return { text, formulas };
  void loadKatex();
  return { text: source, formulas: [] };
}

export function restoreMath(text: string, formulas: readonly Formula[]): string {
  return text.replace(PLACEHOLDER, (placeholder, index: string) => formulas[Number(index)]?.source ?? placeholder);
}

function typeset({ tex, display }: Formula): string {
  try {
    return (
      loadedKatex()?.renderToString(tex, {
        displayMode: display,
        throwOnError: false,
        strict: false,
        output: "html",
      }) ?? escapeHtml(tex)
    );
  } catch {
    return escapeHtml(tex);
  }
}

function textNodes(root: Element): Text[] {
  const walker = root.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  const nodes: Text[] = [];
  while (walker.nextNode()) nodes.push(walker.currentNode as Text);
  return nodes;
}

/** Puts the formulas into the text nodes of a sanitised document, and nowhere else. */
export function renderMath(root: Element, formulas: readonly Formula[]): void {
  for (const node of textNodes(root)) {
    const parent = node.parentElement;
    if (!parent || !node.data.includes("KTXM")) continue;
    if (parent.closest(TEXT_ONLY)) {
      node.data = restoreMath(node.data, formulas);
      continue;
    }
    const template = root.ownerDocument.createElement("template");
    template.innerHTML = escapeHtml(node.data).replace(PLACEHOLDER, (placeholder, index: string) => {
      const formula = formulas[Number(index)];
      return formula ? typeset(formula) : placeholder;
    });
    const { childNodes, firstElementChild } = template.content;
    const isOwnParagraph =
      parent.matches("p") &&
      parent.childNodes.length === 1 &&
      childNodes.length === 1 &&
      firstElementChild?.matches(".katex-display");
    (isOwnParagraph ? parent : node).replaceWith(template.content);
  }
}
