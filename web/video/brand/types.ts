import type { SubtitlePosition, SubtitleStyle } from "../kit";

export const LOGO_POSITIONS = [
  ["tl", "Слева сверху"],
  ["tr", "Справа сверху"],
  ["bl", "Слева снизу"],
  ["br", "Справа снизу"],
] as const;

/** The user's logo, subtitle font and colours. A null colour stands for the default one. */
export interface BrandStyle {
  logo: { url: string; alpha: boolean } | null;
  logoPos: (typeof LOGO_POSITIONS)[number][0];
  /** In percent of the frame's width. */
  logoSize: number;
  logoOpacity: number;
  font: { name: string } | null;
  text: string | null;
  hi: string | null;
  outline: string | null;
}

export type BrandFileKind = "logo" | "font";

/** The frame and the subtitles that a preview shows. */
export interface PreviewFrame {
  style: SubtitleStyle;
  mode: string;
  caps?: boolean;
  format?: string;
  pos?: SubtitlePosition;
}
