import { describe, expect, test } from "vitest";
import { applySiteEdits, countEdited, numberSiteElements, type SiteEdit } from "./edits";
import { photoPath, ratioFor } from "./pictures";

const PAGE = '<h1>A</h1><p>B <a href="x">C</a></p><img src="a.png" srcset="b.png 2x" data-gen="old">';
const bodyOf = (html: string) => /<body>(.*)<\/body>/s.exec(html)?.[1];

describe("saving", () => {
  test.each<[string, SiteEdit[], string]>([
    [
      "a removal does not shift the later indexes, and an unknown index is skipped",
      [
        { i: 0, remove: true },
        { i: 3, remove: true },
        { i: 2, href: "y" },
        { i: 9, text: "lost" },
      ],
      '<p>B <a href="y">C</a></p>',
    ],
    [
      "a link is changed after the paragraph around it",
      [
        { i: 1, text: 'New <a href="x" data-ve="2">C</a>' },
        { i: 2, text: "D" },
        { i: 2, href: "y" },
      ],
      '<p>New <a href="y">D</a></p>',
    ],
    [
      "a removed link stays removed when the paragraph around it is retyped",
      [
        { i: 2, remove: true },
        { i: 1, text: 'E<a data-ve="2" style="display: none">C</a>' },
      ],
      "<p>E</p>",
    ],
    [
      "active markup never reaches the file",
      [{ i: 0, text: '<script>1</script><iframe></iframe><a href=" Java\tScript:1" ONCLICK="1" spellcheck>F</a>' }],
      "<h1><a>F</a></h1>",
    ],
    [
      "a drawn picture keeps its prompt and size",
      [{ i: 3, src: "img/n.webp", gen: { prompt: "new", ratio: "4:3", w: 640.4, h: 480 } }],
      '<img src="img/n.webp" data-gen-done="new" data-ratio="4:3" width="640" height="480">',
    ],
  ])("%s", (_, edits, expected) => {
    const saved = applySiteEdits(PAGE, edits);
    expect(saved).toContain(expected);
    expect(saved).not.toMatch(/data-ve|lost/);
  });

  test("a doctype is kept only where there was one", () => {
    expect(applySiteEdits(` <!doctype html>${PAGE}`, [])).toMatch(/^<!DOCTYPE html>\n<html>/);
    expect(applySiteEdits(PAGE, [])).toMatch(/^<html>/);
  });
});

test("a frame that loads again shows the pending edits under the same indexes", () => {
  const edits: SiteEdit[] = [
    { i: 1, text: "only" },
    { i: 0, remove: true },
    { i: 1, text: "last" },
  ];
  expect(bodyOf(numberSiteElements(PAGE, edits))).toMatch(
    /^<h1 data-ve="0" style="display: none.*"?>A<\/h1><p data-ve="1">last<\/p><img .* data-ve="3">$/,
  );
  expect(countEdited(edits)).toBe(2);
});

test.each([
  [{ ratio: "9:16", w: 1200, h: 800 }, "9:16"],
  [{ ratio: "3:2", w: 1200, h: 800 }, "4:3"],
  [{ ratio: "", w: 100, h: 900 }, "9:16"],
  [{ ratio: "", w: 0, h: 0 }, "16:9"],
])("%o is drawn as %s", (picture, ratio) => {
  expect(ratioFor(picture)).toBe(ratio);
});

test("an uploaded picture gets a plain path", () => {
  expect(["Зал.1.J-PEG", "фото"].map((name) => photoPath(name, 36))).toEqual(["img/foto-10.jpeg", "img/foto-10.jpg"]);
});
