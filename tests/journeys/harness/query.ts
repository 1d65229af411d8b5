/** One step of a search; each step looks inside what the one before it found. */
export type Step =
  | { by: "selector"; selector: string; containing?: string }
  | { by: "text" | "label" | "button"; pattern: string; flags: string }
  | { by: "position"; index: number };

/** Runs in the page, so it may use nothing outside its own body. Finds only what is rendered. */
export function findElements(steps: Step[]): Element[] {
  const tidy = (text: string | null | undefined) => (text ?? "").replace(/\s+/g, " ").trim();
  const isRendered = (element: Element) =>
    element.getClientRects().length > 0 && getComputedStyle(element).visibility === "visible";

  function labelsOf(element: Element): (string | null)[] {
    const { labels } = element as HTMLInputElement;
    const labelledBy = document.getElementById(element.getAttribute("aria-labelledby") ?? "");
    return [
      ...["aria-label", "title", "placeholder", "alt"].map((name) => element.getAttribute(name)),
      ...[...(labels ?? []), labelledBy].flatMap((label) => [
        label?.textContent ?? null,
        label?.firstChild?.textContent ?? null,
      ]),
    ];
  }

  function narrow(found: Element[], step: Step): Element[] {
    if (step.by === "position") return found.slice(step.index).slice(0, 1);
    const inside = (selector: string) => [
      ...new Set(found.flatMap((parent) => [...parent.querySelectorAll(selector)])),
    ];
    if (step.by === "selector")
      return inside(step.selector).filter(
        (element) => isRendered(element) && tidy(element.textContent).includes(step.containing ?? ""),
      );

    const fits = (text: string | null) => text !== null && new RegExp(step.pattern, step.flags).test(tidy(text));
    const hasText = (element: Element) => fits(element.textContent);
    if (step.by === "label")
      return inside("*").filter((element) => labelsOf(element).some(fits) && isRendered(element));
    const withParts = (element: Element) => [element, ...element.childNodes, ...element.querySelectorAll("*")];
    if (step.by === "button")
      return inside(
        "button, a, summary, [role=button], [role=tab], [role=radio], [role=menuitem], [role=option]",
      ).filter(
        (element) =>
          [...withParts(element).map((part) => part.textContent), ...labelsOf(element)].some(fits) &&
          isRendered(element),
      );
    const hasOwnText = (element: Element) =>
      [...element.childNodes].some((node) => node instanceof Text && fits(node.data));
    const matching = inside("body *").filter(
      (element) => (hasText(element) || hasOwnText(element)) && isRendered(element),
    );
    return matching.filter((element) => !matching.some((other) => other !== element && element.contains(other)));
  }

  return steps.reduce(narrow, [document.documentElement]);
}
