export type ResultKind = "html" | "svg" | "code" | "doc" | "table";

/** A finished product inside an answer: a page, a drawing, a program, a document or a large table. */
export interface FoundResult {
  /** Its position among the results of its answer. */
  idx: number;
  /** Whether it is a fenced block or was found in the answer as a whole. */
  src: "block" | "answer";
  kind: ResultKind;
  lang: string;
  title: string;
  /** The line under the title, such as "Код · Python". */
  type: string;
  ext: string;
  content: string;
  lines: number;
  /** Its closing fence has not arrived. */
  partial: boolean;
}

export interface ResultItem {
  msgId: string;
  idx: number;
  art: FoundResult;
}

/** The successive versions of one result across a chat. */
export interface ResultSeries {
  id: string;
  kind: ResultKind;
  items: ResultItem[];
}

export interface ResultIndex {
  series: ResultSeries[];
  /** By `blockKey`; versions count from 1. */
  byBlock: Map<string, { series: ResultSeries; v: number }>;
}

export interface ResultVersion {
  v: number;
  total: number;
}
