export interface ProseSegment {
  kind: "prose";
  text: string;
  /** It was cut out of a long list, table or quotation and goes on with the element before it. */
  continues: boolean;
}

export interface CodeSegment {
  kind: "code";
  info: string;
  code: string;
}

export type Segment = ProseSegment | CodeSegment;

/** Past this length a block is cut even in its middle, which bounds the work of one update. */
const LONG = 800;
/** A formula that has not closed within this length is taken for a stray delimiter. */
const LONGEST_FORMULA = 4000;

/** A line this long is shown as several paragraphs: the engine lays a paragraph out anew whenever it grows. */
const LONGEST_LINE = 2000;

const FENCE_OPENING = /^( *)(`{3,}(?=[^`]*$)|~{3,})(.*)/;
const LIST_ITEM = /^(?:[-*+]|\d+[.)])\s/;
const TABLE_RULE = /^(?=.*\|)(?=.*-)[\s|:-]+$/;

interface Fence {
  marker: string;
  info: string;
  indent: RegExp;
  code: string;
  /** While a fence inside a list is short it stays in the list's segment; this is where it starts there. */
  nestedAt?: number;
}

function closesFence(line: string, { marker, indent }: Fence): boolean {
  const run = /^ {0,3}(`+|~+)\s*$/.exec(line.replace(indent, ""))?.[1];
  return run?.startsWith(marker) ?? false;
}

/** Where to break an overlong line: after a sentence, or else after a word. Zero if it is to stay whole. */
function breakPoint(line: string): number {
  if (line.length <= LONGEST_LINE || line.startsWith("|")) return 0;
  const sentence = line.lastIndexOf(". ", LONGEST_LINE);
  return sentence > LONG ? sentence + 2 : line.lastIndexOf(" ", LONGEST_LINE) + 1;
}

function endsInsideFormula(text: string): boolean {
  return text.split("$$").length % 2 === 0 || text.lastIndexOf("\\[") > text.lastIndexOf("\\]");
}

/**
 * Cuts a growing Markdown text into segments that later text will not change, and a tail. Each line is read once.
 * The cuts need only look right for the moment: a finished answer is rendered again as a whole.
 */
export class Segmenter {
  #position = 0;
  #settled: Segment[] = [];
  #prose = "";
  #continues = false;
  #fence: Fence | undefined;
  #previousLine = "";
  #tableHead = "";

  /** Takes the whole text so far; gives the segments that settled since the last call, then the tail. */
  advance(text: string): Segment[] {
    for (let end = text.indexOf("\n", this.#position); end >= 0; end = text.indexOf("\n", this.#position)) {
      const line = text.slice(this.#position, end).replace(/\r$/, "");
      if (this.#fence) this.#readCode(line, this.#fence);
      else this.#readProse(line);
      this.#previousLine = line;
      this.#position = end + 1;
    }
    if (!this.#fence) this.#breakUnfinishedLine(text);
    return [...this.#settled.splice(0), this.#tail(text.slice(this.#position))];
  }

  #breakUnfinishedLine(text: string): void {
    for (;;) {
      const length = breakPoint(text.slice(this.#position));
      if (length === 0) return;
      this.#prose += text.slice(this.#position, this.#position + length);
      this.#position += length;
      this.#settleProse();
    }
  }

  #tail(unfinishedLine: string): Segment {
    const fence = this.#fence;
    if (!fence || fence.nestedAt !== undefined) {
      return { kind: "prose", text: this.#prose + unfinishedLine, continues: this.#continues };
    }
    const mayBeClosing = /^\s*[`~]*$/.test(unfinishedLine);
    const code = mayBeClosing ? fence.code.slice(0, -1) : fence.code + unfinishedLine.replace(fence.indent, "");
    return { kind: "code", info: fence.info, code };
  }

  #readProse(line: string): void {
    const [, spaces = "", marker, info = ""] = FENCE_OPENING.exec(line) ?? [];
    if (marker) {
      this.#fence = { marker, info: info.trim(), indent: new RegExp(`^ {0,${spaces.length}}`), code: "" };
      if (!spaces) {
        this.#settleProse();
        return;
      }
      this.#fence.nestedAt = this.#prose.length;
    } else if (TABLE_RULE.test(line)) {
      this.#tableHead = `${this.#previousLine}\n${line}\n`;
    } else if (!line.includes("|")) {
      this.#tableHead = "";
    }
    if (!marker) this.#cutBefore(line);
    this.#prose += `${line}\n`;
  }

  #cutBefore(line: string): void {
    if (!this.#prose || !/^\S/.test(line) || TABLE_RULE.test(line)) return;
    const startsBlock = this.#previousLine.trim() === "" && !LIST_ITEM.test(line);
    if (!startsBlock && this.#prose.length < LONG) return;
    if (this.#prose.length < LONGEST_FORMULA && endsInsideFormula(this.#prose)) return;
    this.#settleProse();
    this.#continues = !startsBlock;
    // Rows are a table only under their head.
    this.#prose = this.#tableHead;
  }

  #readCode(line: string, fence: Fence): void {
    if (fence.nestedAt !== undefined) this.#prose += `${line}\n`;
    if (closesFence(line, fence)) {
      if (fence.nestedAt === undefined)
        this.#settled.push({ kind: "code", info: fence.info, code: fence.code.slice(0, -1) });
      this.#fence = undefined;
      return;
    }
    fence.code += `${line.replace(fence.indent, "")}\n`;
    if (fence.nestedAt !== undefined && fence.code.length > LONG) {
      this.#prose = this.#prose.slice(0, fence.nestedAt);
      this.#settleProse();
      fence.nestedAt = undefined;
    }
  }

  #settleProse(): void {
    this.#settled.push({ kind: "prose", text: this.#prose, continues: this.#continues });
    this.#prose = "";
    this.#continues = false;
  }
}
