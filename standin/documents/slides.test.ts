import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, posix } from "node:path";
import { expect, test } from "vitest";
import { presentationFor } from "./slides.ts";

/** The parts of a package, read by the system's own unzip. */
function unpack(base64: string) {
  const path = join(mkdtempSync(join(tmpdir(), "slides-")), "deck.pptx");
  writeFileSync(path, Buffer.from(base64, "base64"));
  const names = execFileSync("unzip", ["-Z1", path], { encoding: "utf8" }).trim().split("\n");
  // unzip takes a name as a pattern.
  const read = (name: string) =>
    execFileSync("unzip", ["-p", path, name.replace(/[[\]*?]/g, "\\$&")], { encoding: "utf8" });
  return { names, read };
}

test("a presentation is a package with every part it declares and links to, one slide each, in its theme", () => {
  const order = { topic: " Кофе & <офисы> ", details: "", count: 6, theme: "dark" };
  const { title, slides, file } = presentationFor(order);
  const { names, read } = unpack(file);

  const declared = [...read("[Content_Types].xml").matchAll(/PartName="\/([^"]+)"/g)].map(([, name]) => name);
  const contents = names.filter((name) => !name.endsWith(".rels") && name !== "[Content_Types].xml");
  expect(declared.toSorted()).toEqual(contents.toSorted());
  for (const links of names.filter((name) => name.endsWith(".rels"))) {
    const folder = posix.dirname(posix.dirname(links));
    for (const [, target = ""] of read(links).matchAll(/Target="([^"]+)"/g)) {
      expect(names).toContain(posix.join(folder, target));
    }
  }

  expect([title, slides.length]).toEqual(["Кофе & <офисы>", 6]);
  expect(names.filter((name) => /^ppt\/slides\/slide\d+\.xml$/.test(name))).toHaveLength(6);
  expect(read("ppt/slides/slide1.xml")).toContain("<a:t>Кофе &amp; &lt;офисы></a:t>");
  // On the dark theme, text in the readers' default black would not be seen.
  const runs = read("ppt/slides/slide2.xml").match(/<a:rPr .*?<\/a:rPr>/g) ?? [];
  expect(runs.map((run) => run.includes('<a:schemeClr val="tx1"/>'))).toEqual([true, true, true, true]);
  expect(read("ppt/theme/theme1.xml")).toMatch(/<a:dk1><a:srgbClr val="F2F2EE"\/>.*<a:lt1><a:srgbClr val="141414"\/>/s);
});
