import DOMPurify from "dompurify";
import { type Formula, renderMath, restoreMath } from "./math";

const purifier = DOMPurify();

/**
 * A style sheet could restyle the window and a form could post anywhere. Inline styles are held inside the answer by
 * its containment (markdown.css), which a popover or a modal dialog would escape. The handlers that keep links from
 * navigating the window know a link by its `href` alone, and a label's `for` would press a control outside the answer.
 */
const PROFILE = {
  FORBID_TAGS: ["style", "form"],
  FORBID_ATTR: ["popover", "popovertarget", "command", "commandfor", "xlink:href", "for"],
};

/** The only way from a model's text to the page. */
export function sanitize(html: string, formulas: readonly Formula[] = []): string {
  if (formulas.length === 0) return purifier.sanitize(html, PROFILE);

  // An attribute gets its text back before it is judged: a placeholder must not smuggle in a "javascript:" address.
  purifier.addHook("uponSanitizeAttribute", (_element, attribute) => {
    attribute.attrValue = restoreMath(attribute.attrValue, formulas);
  });
  try {
    const body = purifier.sanitize(html, { ...PROFILE, RETURN_DOM: true }) as HTMLElement;
    renderMath(body, formulas);
    return body.innerHTML;
  } finally {
    purifier.removeAllHooks();
  }
}
