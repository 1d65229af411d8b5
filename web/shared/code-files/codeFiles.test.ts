import { expect, test } from "vitest";
import { filesFromMarkdown, filesFromMessages, languageOfPath, lineDiff } from ".";

const block = (info: string, body = "x") => `Вот:\n\`\`\`${info}\n${body}\n\`\`\`\n`;

test.each([
  ["html path=index.html", "x", "index.html", "html"],
  ["js src/app.js", "x", "src/app.js", "js"],
  ['text TITLE = "./a/b.TSX"', "x", "a/b.TSX", "typescript"],
  ["path=config/.env.local", "x", "config/.env.local", "plaintext"],
  ["js file=/src/app.js", "x", "/src/app.js", "js"],
  ["js a.js", "x```, y", "a.js", "js"],
  ["python", "# file: tools/run.py\nx", "tools/run.py", "python"],
  ["", "<!-- Файл: a.vue-->\nx", "a.vue", "xml"],
  ["", "# path: ops/Dockerfile\nx", "ops/Dockerfile", "dockerfile"],
])("the block %j with %j is the file %s", (info, body, path, lang) => {
  expect(filesFromMarkdown(block(info, body))).toEqual([{ path, lang, content: "x" }]);
});

test.each([
  block("js"),
  block("txt path=../notes.txt"),
  block('js path="my app.js"'),
  block("js path=файл.js"),
  block("js a.js b.js"),
  "```js path=a.js\nnever closed",
])("%j carries no file", (text) => expect(filesFromMarkdown(text)).toEqual([]));

test("an extension that names a property of objects has no language", () => {
  expect(languageOfPath("a.constructor")).toBe("plaintext");
});

test("a chat folds into versions, skipping repeats and failed answers", () => {
  const answer = (id: string, body: string, status = "done") => ({
    id,
    role: "assistant",
    status,
    content: block("js a.js", body),
  });
  const { files, history } = filesFromMessages([
    {
      id: "q",
      role: "user",
      content: block("js asked.js"),
      attachments: [{ name: "./a.js", text: "1" }, { name: "b.py", text: "" }, { name: "c.png" }],
    },
    answer("same", "1"),
    answer("failed", "9", "error"),
    answer("changed", "2"),
  ]);
  expect([...files.keys()]).toEqual(["a.js", "b.py"]);
  expect(files.get("a.js")?.content).toBe("2");
  expect(history.get("a.js")?.map(({ version, msgId }) => [version, msgId])).toEqual([
    [1, "q"],
    [2, "changed"],
  ]);
});

test.each([
  ["a\nb", "a\nb", "=a =b"],
  ["", "a\nb\nc", "- +a +b +c"],
  ["a\nb\nc\nd", "a\nx\nc", "=a -b +x =c -d"],
  ["b\nc", "a\nb\nc", "+a =b =c"],
])("%j to %j is %s", (before, after, diff) => {
  expect(
    lineDiff(before, after)
      .map(({ t, s }) => t + s)
      .join(" "),
  ).toBe(diff);
});

test("texts past the size limit are not matched", () => {
  const lines = (count: number) => Array(count).fill("x").join("\n");
  const marks = (before: number) =>
    lineDiff(lines(before), lines(2000))
      .map(({ t }) => t)
      .join("");
  expect(marks(2000)).toBe("=".repeat(2000));
  expect(marks(2001)).toBe("-".repeat(2001) + "+".repeat(2000));
});
