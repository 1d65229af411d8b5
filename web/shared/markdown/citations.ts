import { mapProse } from "./prose";

/** A marker that is escaped, already a link, or the whole label of one, is left alone. */
const MARKER = /(!?)(?<!\\)\[(\d{1,2})\](?!\]?\()/g;

/** The address comes from a web search: nothing in it may end the link and go on as markup. */
function linkTarget(url: string): string {
  return url
    .replace(/[\s<>\\|`]/g, encodeURIComponent)
    .replaceAll("(", "%28")
    .replaceAll(")", "%29");
}

export function linkCitations(text: string, sources: readonly { url: string }[]): string {
  if (sources.length === 0) return text;
  return mapProse(text, (prose) =>
    prose.replace(MARKER, (written, exclamation: string, number: string) => {
      const url = sources[Number(number) - 1]?.url;
      // Before a link, an exclamation mark would make a picture of it.
      return url ? `${exclamation && "&excl;"}[[${number}]](${linkTarget(url)})` : written;
    }),
  );
}
