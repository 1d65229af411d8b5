const LONGEST_QUOTE = 1500;

/** The text as a Markdown quotation. */
export function quoteForInput(text: string): string {
  const tidy = text.trim().replace(/\n{3,}/g, "\n\n");
  const shown = tidy.length > LONGEST_QUOTE ? `${tidy.slice(0, LONGEST_QUOTE).trimEnd()}…` : tidy;
  return shown
    .split("\n")
    .map((line) => (line.trim() ? `> ${line}` : ">"))
    .join("\n");
}
