// What passes between the editor and the preview. The site's own scripts can post anything, so nothing is taken on trust.

export interface PictureSelection {
  kind: "img";
  i: number;
  src: string;
  alt: string;
  /** The prompt that it was drawn from. */
  gen: string;
  ratio: string;
  w: number;
  h: number;
}

export interface TextSelection {
  kind: "text";
  i: number;
  tag: string;
  /** The index of the link that the text lies in. */
  link: number | null;
  href: string;
}

export type FrameSelection = PictureSelection | TextSelection;

export type FrameReport =
  | { type: "page"; path: string }
  | { type: "open"; url: string }
  | { type: "lead" }
  | { type: "scroll"; top: number }
  | { type: "select"; selection: FrameSelection | null }
  | { type: "text"; i: number; html: string };

export type FrameCommand =
  { veSrc: number; url: string } | { veHide: number } | { veHref: number; href: string } | { veBlur: 1 };

type Fields = Record<string, unknown>;

const OPENABLE = /^(?:https?|mailto|tel):/i;

const isIndex = (value: unknown): value is number => Number.isSafeInteger(value);
const textOf = (value: unknown) => (typeof value === "string" ? value : "");
const numberOf = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

function readSelection({ kind, i, src, alt, gen, ratio, w, h, tag, link, href }: Fields): FrameSelection | null {
  if (!isIndex(i)) return null;
  if (kind === "text") return { kind, i, tag: textOf(tag), link: isIndex(link) ? link : null, href: textOf(href) };
  if (kind !== "img") return null;
  const size = { w: numberOf(w), h: numberOf(h) };
  return { kind, i, src: textOf(src), alt: textOf(alt), gen: textOf(gen), ratio: textOf(ratio), ...size };
}

export function readReport(data: unknown): FrameReport | null {
  if (typeof data !== "object" || data === null) return null;
  const fields = data as Fields;
  const { qornPage, qornOpen, qornLead, qornScroll, ve, i, html } = fields;
  if (typeof qornPage === "string") return { type: "page", path: qornPage };
  if (typeof qornOpen === "string") return OPENABLE.test(qornOpen) ? { type: "open", url: qornOpen } : null;
  if (qornLead) return { type: "lead" };
  if (qornScroll !== undefined) return { type: "scroll", top: numberOf(qornScroll) };
  if (ve === "sel") return { type: "select", selection: readSelection(fields) };
  if (ve === "text" && isIndex(i) && typeof html === "string") return { type: "text", i, html };
  return null;
}
