import { EditorState } from "@codemirror/state";
import { expect, test } from "vitest";
import { aMessage } from "@/shared/testing";
import { linesText } from "@/shared/text";
import { quoteSelection } from "./editor/quoteSelection";
import { chatsText, filesText, importedText } from "./files/counts";
import { searchFiles } from "./files/search";
import { treeRows } from "./files/tree";
import { archiveEntries, archiveName } from "./page/archive";
import { relativeAge } from "./page/relativeAge";

test.each([
  [0, 0, "a.js\n```js\n1\n2\n3\n4\n```\n"],
  [2, 6, "a.js:2-3\n```js\n2\n3\n\n```\n"],
  [2, 4, "a.js:2\n```js\n2\n\n```\n"],
  [7, 2, "a.js:2-4\n```js\n2\n3\n4\n```\n"],
])("the selection from %i to %i is quoted with its lines", (anchor, head, quote) => {
  expect(quoteSelection("a.js", EditorState.create({ doc: "1\n2\n3\n4", selection: { anchor, head } }))).toBe(quote);
});

test("a search needs two characters and stops at 300 lines", () => {
  const texts = new Map(["a.js", "b.js"].map((path) => [path, "  xAB\n".repeat(200)]));
  expect(searchFiles(texts, " a ")).toEqual([]);
  expect(searchFiles(texts, "ab").slice(299)).toEqual([{ path: "b.js", line: 100, text: "xAB" }]);
});

test("an archive is named after its folder, and unpacks only into its target", () => {
  expect(["Мой сайт!", "", ".config", ".."].map(archiveName)).toEqual([
    "Мой-сайт-.zip",
    "project.zip",
    "config.zip",
    "project.zip",
  ]);
  const attachments = ["/src/a.js", "../b.js"].map((name) => ({ name, text: "x", type: "", url: name, size: 1 }));
  expect(archiveEntries([aMessage({ role: "user", attachments })])).toEqual([{ path: "src/a.js", content: "x" }]);
});

test("an age is told in minutes, hours or as a date", () => {
  const now = new Date(2026, 2, 13, 12).getTime();
  expect([0, 59, 170, 1440].map((minutes) => relativeAge(now - minutes * 60_000, now))).toEqual([
    "1 мин",
    "59 мин",
    "3 ч",
    "12 мар.",
  ]);
});

test("the file tree shows every folder above a file, also one that holds only folders", () => {
  const paths = [
    "README.md",
    "package.json",
    "src/components/forms/Input.tsx",
    "src/components/forms/Select.tsx",
    "src/pages/account/Profile.tsx",
    "src/utils/format.ts",
    "tests/unit/format.test.ts",
  ];
  const lines = treeRows(paths).map((row) => {
    const path = "folder" in row ? row.folder : row.file;
    const depth = path.split("/").length - 1;
    return "  ".repeat(depth) + path.slice(path.lastIndexOf("/") + 1) + ("folder" in row ? "/" : "");
  });
  expect(lines).toEqual([
    "README.md",
    "package.json",
    "src/",
    "  components/",
    "    forms/",
    "      Input.tsx",
    "      Select.tsx",
    "  pages/",
    "    account/",
    "      Profile.tsx",
    "  utils/",
    "    format.ts",
    "tests/",
    "  unit/",
    "    format.test.ts",
  ]);
});

test("counts read in the form that their number takes", () => {
  expect([1, 4, 5, 11, 21].map(filesText)).toEqual(["1 файл", "4 файла", "5 файлов", "11 файлов", "21 файл"]);
  expect([0, 1, 3].map(chatsText)).toEqual(["0 чатов", "1 чат", "3 чата"]);
  expect([1, 2, 12].map(linesText)).toEqual(["1 строка", "2 строки", "12 строк"]);
  expect([importedText("Касса", 2), importedText("Касса", 31, 4)]).toEqual([
    "Касса: 2 файла",
    "Касса: 31 файл, пропущено 4 (сборка, зависимости, не код)",
  ]);
});
