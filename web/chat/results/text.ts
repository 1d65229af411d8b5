import { clipText } from "@/shared/text";

const TITLE_LENGTH = 60;

/** The first group is the text of a heading of level 1 to 3. */
export const HEADING = /^#{1,3}[ \t]+(\S.*)/m;

export function stripMarkup(text: string): string {
  return text
    .replace(/<[^>]*>/g, "")
    .replace(/[*_`#]/g, "")
    .replace(/\s+/g, " ")
    .trim();
}

/** A title of at most 60 characters, a longer one cut at a word, with an ellipsis. */
export const shorten = (text: string): string => clipText(text, TITLE_LENGTH);

export const titleFrom = (markup: string | undefined): string => shorten(stripMarkup(markup ?? ""));

export const firstLine = (text: string): string | undefined => /\S.*/.exec(text)?.[0];

export function countLines(text: string): number {
  let count = text ? 1 : 0;
  for (let at = text.indexOf("\n"); at >= 0; at = text.indexOf("\n", at + 1)) count++;
  return count;
}
