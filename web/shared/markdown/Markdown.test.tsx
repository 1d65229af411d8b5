import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import type { ComponentProps } from "react";
import { describe, expect, test, vi } from "vitest";
import { collectEvents } from "@/shared/testing";
import { Markdown } from ".";
import { renderMarkdown } from "./renderMarkdown";
import { Segmenter } from "./stream/segmenter";

const root = () => document.querySelector(".md") as HTMLElement;
const lines = (count: number, line: (n: number) => string) =>
  Array.from({ length: count }, (_, n) => line(n + 1)).join("\n");

function stream(text: string, batch: number, props: Partial<ComponentProps<typeof Markdown>> = {}) {
  const view = render(<Markdown text="" streaming {...props} />);
  for (let end = batch; end < text.length + batch; end += batch)
    view.rerender(<Markdown text={text.slice(0, end)} streaming {...props} />);
  return view;
}

/** The markup, less the differences that cannot be seen. */
function shape(html: string): string {
  return html
    .replace(/<span class="code-run">([^<]*)<\/span>/g, "$1")
    .replace(/\s+/g, " ")
    .replace(/ ?(<[^>]+>) ?/g, "$1");
}

test("formulas are text until KaTeX arrives, then drawn", async () => {
  render(<Markdown text="$x^2$" />);
  expect(root().textContent).toContain("$x^2$");
  await waitFor(() => expect(root().querySelector(".katex")).not.toBeNull(), { timeout: 20_000 });
}, 30_000);

test("the copy button copies its block and says so for a moment", async () => {
  vi.useFakeTimers();
  const writeText = vi.fn(async () => {});
  vi.stubGlobal("navigator", { clipboard: { writeText } });
  render(<Markdown text={"```js\nif (a < b) c();\n```"} />);
  await act(async () => fireEvent.click(screen.getByText("Копировать")));
  expect(writeText).toHaveBeenCalledWith("if (a < b) c();");
  screen.getByText("Скопировано");
  vi.advanceTimersByTime(1500);
  screen.getByText("Копировать");
});

test("links leave for the browser and never navigate; cards report what they open", () => {
  const open = vi.spyOn(window, "open").mockReturnValue(null);
  const opened = collectEvents("qorn:open-file");
  const onOpenResult = vi.fn();
  const text =
    '[сайт](https://e.example/) <a href="ftp://e.example">чужая</a> <math href="ftp://e.example"><mi>знак</mi></math> <b data-art="2">итог</b>\n```js path=a.js\nx\n```';
  render(<Markdown text={text} fileCards onOpenResult={onOpenResult} />);
  for (const label of ["сайт", "чужая", "знак", "итог", "Открыть"])
    expect(fireEvent.click(screen.getByText(label))).toBe(false);
  expect(open.mock.calls.map(([url]) => url)).toEqual(["https://e.example/"]);
  expect(onOpenResult).toHaveBeenCalledWith(2);
  expect(opened).toEqual(["a.js"]);
});

describe("while streaming", () => {
  const LONG_ANSWERS = {
    paragraphs: (size: number) => lines(size, (n) => `Абзац **${n}** ответа.\n`),
    list: (size: number) => lines(size, (n) => `${n}. пункт ${n}\n   - вложенный`),
    table: (size: number) => `| a | b |\n|---|--:|\n${lines(size, (n) => `| строка ${n} | ${n} |`)}`,
    code: (size: number) => `\`\`\`js\n${lines(size, (n) => `if (a < ${n}) b();\n`)}\n\`\`\``,
  };
  const MIXED =
    "# План\n\nТекст\n````md\n```js\n\nx\n```\n````\n1. Шаг\n\n   ```sh\n   ls\n\n   pwd\n   ```\n\n2. Ещё\n\n> цитата\n\n~~~\n$a$\n~~~\nКонец";

  test.each([
    ["mixed blocks", MIXED, 1] as const,
    ...Object.entries(LONG_ANSWERS).map(([name, answer]) => [name, answer(90), 97] as const),
  ])(
    "%s look as in a whole rendering",
    (_, text, batch) => {
      const view = stream(text, batch);
      expect(shape(root().innerHTML)).toBe(shape(renderMarkdown(text, { plain: true })));
      view.rerender(<Markdown text={text} />);
      expect(root().innerHTML).toBe(renderMarkdown(text));
    },
    30_000,
  );

  const RUN_ON_TEXTS = {
    "lines without a gap": (size: number) => lines(size, (n) => `строка ${n} без пустых строк`),
    "sentences in one line": (size: number) => lines(size, (n) => `Фраза ${n} без переносов.`).replaceAll("\n", " "),
  };

  test.each(Object.entries({ ...LONG_ANSWERS, ...RUN_ON_TEXTS }))(
    "a batch at the end of long %s touches only the tail",
    (_, answer) => {
      const text = answer(400);
      const view = stream(text.slice(0, -40), 4000);
      const observer = new MutationObserver(() => {});
      observer.observe(root(), { childList: true, subtree: true });
      view.rerender(<Markdown text={text} streaming />);
      const written = observer
        .takeRecords()
        .flatMap(({ addedNodes }) => [...addedNodes].map((node) => node.textContent))
        .join("");
      expect(written).toContain("400");
      expect(written.length).toBeLessThan(2100);
    },
    30_000,
  );

  test("a formula is not cut at a blank line, and long code is lifted out of its list", () => {
    expect(new Segmenter().advance("$$\na\n\nb\n$$\n")).toHaveLength(1);
    const code = lines(200, (n) => `line ${n}`);
    expect(new Segmenter().advance(`- a\n  \`\`\`py\n${code.replace(/^/gm, "  ")}`)).toMatchObject([
      { text: "- a\n" },
      { info: "py", code },
    ]);
  });

  test("a listing turns into the hook's card, and a new hook redraws settled cards", () => {
    const card = (label: string) => (_language: string, _meta: string, code: string) =>
      code.length > 5 ? `<button>${label} ${code.length}</button>` : undefined;
    const text = "```js\n1234567890\n```\nДальше";
    const view = stream(text, 3, { codeBlockHook: card("Открыть") });
    expect(shape(root().innerHTML)).toBe("<button>Открыть 10</button><p>Дальше</p>");
    view.rerender(<Markdown text={text} streaming codeBlockHook={card("Открыто")} />);
    expect(shape(root().innerHTML)).toBe("<button>Открыто 10</button><p>Дальше</p>");
  });

  test("a mark still open in the last paragraph shows what it marks, and the finished text as it was written", () => {
    const text = "Раз **два**\n\nТри **четы";
    const view = stream(text, 2);
    expect(shape(root().innerHTML)).toBe("<p>Раз<strong>два</strong></p><p>Три<strong>четы</strong></p>");
    expect(root().textContent).not.toContain("*");
    view.rerender(<Markdown text={text} />);
    expect(root().textContent).toContain("Три **четы");
  });

  test("late sources and a replaced text start the drawing again", () => {
    const text = "Факт [1]\n\nЕщё\n";
    const sources = [{ url: "https://e.example" }];
    const view = stream(text, 4);
    view.rerender(<Markdown text={text} sources={sources} streaming />);
    screen.getByRole("link", { name: "[1]" });
    view.rerender(<Markdown text="Совсем другой ответ" sources={sources} streaming />);
    expect(shape(root().innerHTML)).toBe("<p>Совсем другой ответ</p>");
  });
});
