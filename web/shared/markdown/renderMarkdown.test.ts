import { beforeAll, describe, expect, test, vi } from "vitest";
import { loadKatex } from ".";
import { renderMarkdown } from "./renderMarkdown";
import type { MarkdownOptions } from "./types";

function show(text: string, options?: MarkdownOptions) {
  return Object.assign(document.createElement("div"), { innerHTML: renderMarkdown(text, options) });
}

const fence = (info: string, code: string) => `\`\`\`${info}\n${code}\n\`\`\``;
const texts = (root: Element, selector: string) => [...root.querySelectorAll(selector)].map((node) => node.textContent);
const targets = (root: Element) => [...root.querySelectorAll("a")].map((link) => link.getAttribute("href"));

beforeAll(loadKatex);

describe.each([false, true])("a hostile answer (file cards: %s)", (fileCards) => {
  test.each([
    "<script>alert(1)</script><img src=x onerror=alert(1)>",
    '[тут](https://e.example "$x^2$ <img src=x onerror=alert(1)>")',
    "[a](javascript:alert(1)) [b]($javascript:alert(1)$)",
    'a <a href="javas$cript:alert(1)//$">b</a> <a href="\\(javascript:alert(1)\\)">c</a>',
    "a <textarea>$\\bad{</textarea><img src=x onerror=alert(1)>$</textarea>",
    "a <title>$\\bad{</title><img src=x onerror=alert(1)>$</title>",
    "$\\href{javascript:alert(1)}{x}$",
    "a <style>body{display:none}</style><svg><style>*{opacity:0}</style></svg>",
    'a <form action="https://e.example"><input name="password"><button>Войти</button></form>',
    '<button popovertarget="p">a</button><div id="p" popover>b</div>',
    'a <svg><a xlink:href="/quick.html"><text>b</text></a></svg> <label for="ask-input">c</label>',
    fence('js path="><img/src=x/onerror=alert(1)>', "x"),
  ])("%s does nothing", (text) => {
    const live = 'script, style, form, [onerror], [popover], [for], svg a[xlink\\:href], [href^="javascript:"]';
    expect(show(text, { fileCards }).querySelector(live)).toBeNull();
  });
});

test("a link keeps its label as written, and its title and address keep their dollars", () => {
  const link = show('[**a** <b>](https://e.example/$a$b "$x^2$")').querySelector("a");
  expect(link?.outerHTML).toBe('<a href="https://e.example/$a$b" data-ext="1" title="$x^2$">**a** &lt;b&gt;</a>');
});

test.each([
  ["$x^2$, $y$ и \\(z\\)", 3],
  ["$$\na\n\nb\n$$ и \\[c\\]", 2],
  ["| a |\n|---|\n| $|x|$ |", 1],
  ["от $5 до $10, или $5-$10", 0],
  ["a$b$ и \\$c$", 0],
])("%j holds %d formulas", (text, count) => {
  expect(show(text).querySelectorAll(".katex")).toHaveLength(count);
});

test("a display formula stands outside of paragraphs", () => {
  expect([...show("a $$x$$ b").children].map((node) => node.className)).toEqual(["", "katex-display", ""]);
});

test.each(["`$a$ [1]`", fence("", "$a$ [1]"), "~~~\n$a$ [1]\n~~~", "```\n$a$ [1]"])(
  "the code in %j stays code",
  (text) => {
    expect(texts(show(text, { sources: [{ url: "https://e.example" }] }), "code")).toEqual(["$a$ [1]"]);
  },
);

test("markers become links to their sources", () => {
  const sources = [{ url: "https://a.example" }, { url: "https://b.example/a b)![](https://c.example/x)" }];
  const root = show("[1][2] [3] [100] [0] [1](https://own.example) [[2]](https://own.example)", { sources });
  expect(targets(root)).toEqual([
    "https://a.example",
    "https://b.example/a%20b%29![]%28https://c.example/x%29",
    "https://own.example",
    "https://own.example",
  ]);
  expect(root.textContent?.trim()).toBe("[1][2] [3] [100] [0] 1 [2]");
});

test("a marker after an exclamation mark is no picture, and an escaped one no link", () => {
  const root = show("Рекорд![1] Да![2] \\[1]", { sources: [{ url: "https://a.example" }] });
  expect(targets(root)).toEqual(["https://a.example"]);
  expect(root.textContent?.trim()).toBe("Рекорд![1] Да![2] [1]");
});

test("a block is labelled by its file, its language or neither, and highlighted unless plain", () => {
  const text = [fence("js path=src/app.js", "let a"), fence("py", "pass"), fence("", "x")].join("\n");
  expect(texts(show(text), ".code-h span")).toEqual(["src/app.js", "py", "код"]);
  expect(texts(show(text), ".hljs-keyword")).toEqual(["let", "pass"]);
  expect(texts(show(text, { plain: true }), "code span")).toEqual([]);
});

test("a long block of no stated language is highlighted and keeps all of its text", () => {
  const code = `def f(a):\n    return a < 1\n${"#".repeat(21_000)}\nprint(f(2))`;
  const root = show(fence("", code));
  expect(texts(root, "code")).toEqual([code]);
  expect(root.querySelector("code span")).not.toBeNull();
}, 30_000);

test("a block that names a file becomes a card", () => {
  const root = show(
    [1, 3, 12].map((lines) => fence("js filename=./a.js", "\n".repeat(lines - 1).concat("x"))).join("\n"),
    { fileCards: true },
  );
  expect(texts(root, '[data-open="a.js"] small')).toEqual(["1 строка", "3 строки", "12 строк"]);
});

test("the hook may draw a block, for that call only", () => {
  const codeBlockHook = vi.fn((language: string) =>
    language === "svg" ? '<button data-art="0">Рисунок</button>' : undefined,
  );
  const text = `${fence("svg  title=a", "<svg/>")}\n${fence("js", "x")}`;
  expect(texts(show(text, { codeBlockHook }), "[data-art], code")).toEqual(["Рисунок", "x"]);
  expect(codeBlockHook).toHaveBeenCalledWith("svg", "title=a", "<svg/>");
  expect(show(text).querySelector("[data-art]")).toBeNull();
});

test("a hook that renders Markdown of its own leaves the settings of the outer call alone", () => {
  const codeBlockHook = (language: string, _meta: string, code: string) =>
    language === "note" ? renderMarkdown(fence("js", code), { plain: true, fileCards: true }) : undefined;
  const root = show([fence("note", "let a"), fence("js path=b.js", "let b"), fence("note", "let c")].join("\n"), {
    codeBlockHook,
  });
  expect(texts(root, ".hljs-keyword")).toEqual(["let"]);
  expect(texts(root, ".code-h span")).toEqual(["js", "b.js", "js"]);
  expect(root.querySelector(".file-card")).toBeNull();
});

test("an underline makes a heading only of the lines right above it", () => {
  const shown = show("Один\n===\n\nДва\nтри\n  --  \nтекст\n\n---\n\nКонец\n-");
  expect(texts(shown, "h1, h2")).toEqual(["Один", "Два\nтри", "Конец"]);
});
