const LIGHT_ICON_BACKGROUNDS = ["#D4F36B", "#F5F0E8", "#FFFFFF"];

export const ICON_SHAPES = [
  ["round", "Скруглённая"],
  ["circle", "Круг"],
  ["square", "Квадрат"],
] as const;

export interface LetterIcon {
  text: string;
  bg: string;
  fg: string;
  shape: (typeof ICON_SHAPES)[number][0];
}

/** Any `kind` but "letter" is a picture. */
export type SiteIconSpec = Partial<LetterIcon> & { kind?: string };

/** The letter icon that a change starts from. */
export function letterOf(
  { kind, text, bg = "#121212", fg = "#FFFFFF", shape = "round" }: SiteIconSpec,
  title: string,
): LetterIcon {
  const [initial = "С"] = title;
  return { text: (kind === "letter" && text) || initial, bg, fg, shape };
}

export const onBackground = (bg: string) => ({ bg, fg: LIGHT_ICON_BACKGROUNDS.includes(bg) ? "#121212" : "#FFFFFF" });
