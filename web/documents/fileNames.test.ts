import { expect, test } from "vitest";
import { docFileName } from "./builder/result/files";
import { slidesFileName } from "./slides/file";

test.each([
  ["Договор «Ромашка»: услуги / 2026", "Договор Ромашка услуги 2026.pdf", "Договор «Ромашка»  услуги   2026.pptx"],
  [" /:* ", "Документ.pdf", "Презентация.pptx"],
  ["../.Отчёт", "Отчёт.pdf", "Отчёт.pptx"],
  ["я".repeat(120), `${"я".repeat(90)}.pdf`, `${"я".repeat(80)}.pptx`],
])("the title %j names a document and a presentation, each by its own rule", (title, document, presentation) => {
  expect([docFileName(title, "pdf"), slidesFileName(title)]).toEqual([document, presentation]);
});
