/** One change of the element with the editing index `i`. Changes are kept, and applied, in the order made. */
export interface SiteEdit {
  i: number;
  /** The new inner HTML. Its elements keep their indexes. */
  text?: string;
  /** A path inside the site. */
  src?: string;
  gen?: { prompt: string; ratio: string; w: number; h: number };
  href?: string;
  remove?: true;
}

const INDEX = "data-ve";
const LONGEST_PROMPT = 1000;

export const countEdited = (edits: readonly SiteEdit[]) => new Set(edits.map(({ i }) => i)).size;

function isUnwanted({ name, value }: Attr): boolean {
  if (/^(?:on.*|contenteditable|spellcheck)$/i.test(name)) return true;
  // Browsers skip control characters around and inside a scheme.
  return /(?:^|:)href$/i.test(name) && /^javascript:/i.test(value.replace(/[\p{Cc}\s]/gu, ""));
}

/** The markup comes from the frame, so it is parsed in the element's own inert document, where nothing loads or runs. */
function setCleanHtml(element: Element, html: string): void {
  const scratch = element.ownerDocument.createElement("div");
  scratch.innerHTML = html;
  for (const active of scratch.querySelectorAll("script, style, iframe, object")) active.remove();
  for (const inner of scratch.querySelectorAll("*")) {
    for (const attribute of [...inner.attributes].filter(isUnwanted)) inner.removeAttributeNode(attribute);
  }
  element.replaceChildren(...scratch.childNodes);
}

function markDrawn(picture: Element, { prompt, ratio, w, h }: NonNullable<SiteEdit["gen"]>): void {
  picture.removeAttribute("data-gen");
  picture.setAttribute("data-gen-done", prompt.slice(0, LONGEST_PROMPT));
  if (/^\d+:\d+$/.test(ratio)) picture.setAttribute("data-ratio", ratio);
  if (w > 0 && h > 0) {
    picture.setAttribute("width", String(Math.round(w)));
    picture.setAttribute("height", String(Math.round(h)));
  }
}

function change(element: Element, { text, src, gen, href }: SiteEdit): void {
  if (text !== undefined) setCleanHtml(element, text);
  if (src !== undefined) {
    element.setAttribute("src", src);
    element.removeAttribute("srcset");
  }
  if (gen && element.tagName === "IMG") markDrawn(element, gen);
  if (href !== undefined) element.setAttribute("href", href);
}

/** The page with every element of its body numbered and the edits made, and the elements that are to go. */
function edit(html: string, edits: readonly SiteEdit[]) {
  const page = new DOMParser().parseFromString(html, "text/html");
  for (const [index, element] of page.body.querySelectorAll("*").entries()) element.setAttribute(INDEX, String(index));
  const find = ({ i }: SiteEdit) => page.body.querySelector<HTMLElement>(`[${INDEX}="${i}"]`);

  for (const one of edits) {
    const element = find(one);
    if (element) change(element, one);
  }
  return { page, removed: edits.filter(({ remove }) => remove).flatMap((one) => find(one) ?? []) };
}

const serialise = (page: Document, source: string) =>
  (/^\s*<!doctype/i.test(source) ? "<!DOCTYPE html>\n" : "") + page.documentElement.outerHTML;

/** The page as the frame edits it: every element carries its index, and the pending edits show. */
export function numberSiteElements(html: string, pending: readonly SiteEdit[]): string {
  const { page, removed } = edit(html, pending);
  for (const element of removed) element.style.setProperty("display", "none", "important");
  return serialise(page, html);
}

export function applySiteEdits(html: string, edits: readonly SiteEdit[]): string {
  const { page, removed } = edit(html, edits);
  for (const element of removed) element.remove();
  for (const element of page.querySelectorAll(`[${INDEX}]`)) element.removeAttribute(INDEX);
  return serialise(page, html);
}
