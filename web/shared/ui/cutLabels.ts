/** Marks the tooltips that this module wrote, so that it never takes away one of a screen's own. */
const MARK = "cutTitle";
/** How far above the pointed element a cut label may lie: a label holds an icon or a word in bold, rarely more. */
const LEVELS = 3;

const clampsLines = (style: CSSStyleDeclaration) =>
  !["", "none"].includes(style.getPropertyValue("-webkit-line-clamp"));

/** A text that its room may cut under an ellipsis: on its line, or after a number of lines. */
const isClipped = (element: Element) => {
  const style = getComputedStyle(element);
  return style.textOverflow === "ellipsis" || clampsLines(style);
};

function labelAt(target: EventTarget | null): HTMLElement | null {
  let element = target instanceof Element ? target : null;
  for (let level = 0; element && level <= LEVELS; level++, element = element.parentElement) {
    if (element instanceof HTMLElement && isClipped(element)) return element;
  }
  return null;
}

/** Sets or takes away the label's tooltip of its own whole text, as its room cuts it now, sideways or below. */
export function tellWholeText(label: HTMLElement): void {
  const titled = label.closest("[title]");
  if (titled && !(titled === label && label.dataset[MARK])) return;
  const text = label.textContent?.replace(/\s+/g, " ").trim() ?? "";
  const isCut =
    label.scrollWidth > label.clientWidth + 1 ||
    (clampsLines(getComputedStyle(label)) && label.scrollHeight > label.clientHeight + 1);
  if (isCut && text) {
    label.title = text;
    label.dataset[MARK] = "1";
  } else if (label.dataset[MARK]) {
    label.removeAttribute("title");
    delete label.dataset[MARK];
  }
}

/**
 * A label that its room cuts under an ellipsis shows its whole text as its tooltip, unless it or what holds it has a
 * tooltip of its own. Judged when the pointer comes over it, as it is cut then. Gives the function that stops it.
 */
export function showCutLabelsWhole(within: Document = document): () => void {
  const onOver = ({ target }: Event) => {
    const label = labelAt(target);
    if (label) tellWholeText(label);
  };
  within.addEventListener("mouseover", onOver);
  return () => within.removeEventListener("mouseover", onOver);
}
