const BACKTICK_FENCE = /(?<ticks>`{3,})[\s\S]*?(?:\k<ticks>|(?![\s\S]))/;
const TILDE_FENCE = /^ *(?<tildes>~{3,})[\s\S]*?(?:^ *\k<tildes>|(?![\s\S]))/;
const CODE_SPAN = /`[^`\n]*`/;
const CODE = new RegExp([BACKTICK_FENCE, TILDE_FENCE, CODE_SPAN].map(({ source }) => source).join("|"), "gm");

/** Rewrites the stretches of Markdown that lie between code. An unclosed fence runs to the end of the text. */
export function mapProse(text: string, rewrite: (prose: string) => string): string {
  let result = "";
  let position = 0;
  for (const code of text.matchAll(CODE)) {
    result += rewrite(text.slice(position, code.index)) + code[0];
    position = code.index + code[0].length;
  }
  return result + rewrite(text.slice(position));
}
