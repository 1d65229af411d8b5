const LINE = /.{1,80}(?: |$)|.{80}|^$/gm;
const LINES_ON_PAGE = 52;
const FIRST_FREE_CODE = 128;

const ALPHABET = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";

/** The names under which the standard fonts know them. */
const GLYPHS = new Map([
  ...[...ALPHABET].flatMap((letter, index): [string, string][] => [
    [letter, `afii${10017 + index}`],
    [letter.toLowerCase(), `afii${10065 + index}`],
  ]),
  ["№", "afii61352"],
  ["«", "guillemotleft"],
  ["»", "guillemotright"],
  ["§", "section"],
]);
const NAMED = [...GLYPHS.keys()];

function codeOf(letter: string): number {
  if (GLYPHS.has(letter)) return FIRST_FREE_CODE + NAMED.indexOf(letter);
  return (letter <= "~" ? letter : "?").charCodeAt(0);
}

const shown = (line: string) => `<${Buffer.from([...line].map(codeOf)).toString("hex")}> '`;

function assemble(objects: string[]): Buffer {
  let file = "%PDF-1.4\n";
  let table = `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const [index, object] of objects.entries()) {
    table += `${String(file.length).padStart(10, "0")} 00000 n \n`;
    file += `${index + 1} 0 obj\n${object}\nendobj\n`;
  }
  const trailer = `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${file.length}\n%%EOF\n`;
  return Buffer.from(file + table + trailer);
}

/** Typewritten pages. No font is embedded: Russian letters are named, and the viewer's own font draws them. */
export function pdf(text: string): Buffer {
  const lines =
    text
      .replace(/[^\S\n]/g, " ")
      .replaceAll("₽", "руб.")
      .match(LINE) ?? [];
  const pages = Array.from({ length: Math.ceil(lines.length / LINES_ON_PAGE) }, (_, index) => {
    const own = lines.slice(index * LINES_ON_PAGE, (index + 1) * LINES_ON_PAGE);
    return { object: 4 + index * 2, drawing: `BT /F1 10 Tf 14 TL 56 792 Td ${own.map(shown).join(" ")} ET` };
  });
  return assemble([
    "<< /Type /Catalog /Pages 2 0 R >>",
    `<< /Type /Pages /Kids [${pages.map(({ object }) => `${object} 0 R`).join(" ")}] /Count ${pages.length} >>`,
    `<< /Type /Font /Subtype /Type1 /BaseFont /Courier /FirstChar 0 /LastChar 255 /Widths [${"600 ".repeat(256)}]
      /Encoding << /Differences [${FIRST_FREE_CODE} /${[...GLYPHS.values()].join(" /")}] >> >>`,
    ...pages.flatMap(({ object, drawing }) => [
      `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents ${object + 1} 0 R /Resources << /Font << /F1 3 0 R >> >> >>`,
      `<< /Length ${drawing.length} >>\nstream\n${drawing}\nendstream`,
    ]),
  ]);
}
