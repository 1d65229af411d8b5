import "@/shared/testing/inApp";
import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import type { Message } from "@/shared/service";
import { aMessage, fakeBridge } from "@/shared/testing";
import { Modal } from "@/shared/ui";
import { BodyWithResults, CardsContext, ResultPanel, useResults } from "..";
import { CodeView } from "./CodeView";
import { resultDownloadName } from "./save";

const answer = (id: string, content: string, status: Message["status"] = "done") =>
  aMessage({ id, role: "assistant", content, status });
const page = (id: string) => answer(id, `\`\`\`html\n<!doctype html><title>Кафе</title>${id}\n\`\`\``);

function Chat({ messages, onAsk = vi.fn() }: { messages: Message[]; onAsk?: (text: string) => void }) {
  const { cards, shown } = useResults(messages);
  const busy = messages.some(({ status }) => status === "streaming");
  return (
    <CardsContext value={cards}>
      <input aria-label="Сообщение" />
      {messages.map((message) => (
        <BodyWithResults key={message.id} message={message} />
      ))}
      {shown && <ResultPanel {...shown} busy={busy} onAsk={onAsk} />}
    </CardsContext>
  );
}

const panel = () => screen.queryByLabelText("Результат");
const pager = () => screen.getByLabelText("Версии результата").textContent;
const preview = () => document.querySelector("iframe")?.getAttribute("srcdoc");
const openLast = () => userEvent.click(screen.getAllByText("Открыть").at(-1) ?? document.body);

test("the panel follows new versions until the user pages back, and goes with its series", async () => {
  const { rerender } = render(<Chat messages={[page("a")]} />);
  await openLast();
  rerender(<Chat messages={["a", "b"].map(page)} />);
  expect(pager()).toBe("v2 / v2");

  await userEvent.click(screen.getByLabelText("Предыдущий вариант"));
  rerender(<Chat messages={["a", "b", "c"].map(page)} />);
  expect(pager()).toBe("v1 / v3");
  expect(preview()).toMatch(/a$/);
  expect(screen.getByText("Открыто").closest("button")?.textContent).toContain("версия 1");

  rerender(<Chat messages={[page("other")]} />);
  rerender(<Chat messages={[page("a")]} />);
  expect(panel()).toBeNull();
});

test("the tabs of a header too narrow for them become a list that names them as they read", async () => {
  // jsdom lays nothing out: every row wants more room than it has.
  vi.spyOn(HTMLElement.prototype, "scrollWidth", "get").mockReturnValue(300);
  vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(200);
  render(<Chat messages={[page("a")]} />);
  await openLast();
  const list = screen.getByRole("combobox", { name: "Вид" });
  expect([...list.querySelectorAll("option")].map(({ textContent }) => textContent)).toEqual(["Просмотр", "Код"]);
  await userEvent.selectOptions(list, "Код");
  expect(preview()).toBeUndefined();
  vi.restoreAllMocks();
});

test("a version waits while it is written, and is shown and saved once its answer is stopped", async () => {
  const onAsk = vi.fn();
  const { rerender } = render(<Chat messages={[page("a")]} onAsk={onAsk} />);
  await openLast();
  const wish = screen.getByLabelText("Что изменить в результате");
  await userEvent.type(wish, "темнее{Enter}");

  const unclosed = page("b").content.slice(0, -4);
  rerender(<Chat messages={[page("a"), answer("b", unclosed, "streaming")]} onAsk={onAsk} />);
  await userEvent.type(wish, "ещё{Enter}");
  expect(onAsk.mock.calls).toEqual([["Измени «Кафе» (страница): темнее"]]);
  expect(wish).toHaveProperty("value", "ещё");
  expect(preview()).toBeUndefined();
  expect(screen.getByLabelText("Скачать файл .html")).toHaveProperty("disabled", true);

  rerender(<Chat messages={[page("a"), answer("b", unclosed)]} />);
  expect(preview()).toMatch(/b$/);
  expect(screen.getByLabelText("Скачать файл .html")).toHaveProperty("disabled", false);
});

test("Escape goes to a dialog, to the composer and to full-window mode before it closes the panel", async () => {
  render(<Chat messages={[page("a")]} />);
  await openLast();
  await userEvent.click(screen.getByLabelText("Открыть на весь экран"));
  const dialog = render(
    <Modal label="Диалог" onClose={vi.fn()}>
      текст
    </Modal>,
  );
  await userEvent.keyboard("{Escape}");
  dialog.unmount();
  await userEvent.type(screen.getByLabelText("Сообщение"), "{Escape}");
  expect(panel()?.className).toContain("full");

  await userEvent.type(screen.getByLabelText("Что изменить в результате"), "{Escape}");
  expect(panel()?.className).not.toContain("full");
  await userEvent.keyboard("{Escape}");
  expect(panel()).toBeNull();
});

test("the width keeps to its limits and is remembered", async () => {
  localStorage.setItem("qorn_art_w", "250");
  render(<Chat messages={[page("a")]} />);
  await openLast();
  const width = () => panel()?.style.getPropertyValue("--rs-width");
  expect(width()).toBe("");

  fireEvent.pointerDown(screen.getByTitle("Потяните, чтобы изменить ширину"), { clientX: 500 });
  fireEvent.pointerMove(window, { clientX: 0 });
  expect(width()).toBe(`${window.innerWidth - 460}px`);
  fireEvent.pointerMove(window, { clientX: 1000 });
  fireEvent.pointerUp(window);
  expect(localStorage.getItem("qorn_art_w")).toBe("360");
});

test("a table is saved as CSV that Excel reads", async () => {
  const bridge = fakeBridge({ "plugin:dialog|save": "/home/table.csv" });
  render(<Chat messages={[answer("a", `| а | б |\n| --- | --- |${"\n| 1 | 2 |".repeat(8)}`)]} />);
  await openLast();
  await userEvent.click(screen.getByLabelText("Скачать файл .csv"));
  const written = await vi.waitUntil(() => bridge.calls("plugin:fs|write_file")[0]);
  expect(new TextDecoder("utf-8", { ignoreBOM: true }).decode(written.body as Uint8Array)).toBe(
    `\uFEFFа;б${"\n1;2".repeat(8)}`,
  );
});

test.each([
  ["«Отчёт»: план / факт ", "Отчёт-план-факт.md"],
  ["'?'", "result.md"],
  [". .env", "env.md"],
  ["Итоги\u0007за\tмай\u007f", "Итоги-за-май\u007f.md"],
  ["я".repeat(70), `${"я".repeat(60)}.md`],
])("%j is saved as %j", (title, name) => expect(resultDownloadName({ title, ext: "md" })).toBe(name));

test.each([
  ["a known language", "def greet():\n    return 1\n", "python", true],
  ["a guessed language", '#include <stdio.h>\nint main(void) { printf("hi"); return 0; }\n', "", true],
  ["a text too long to colour", `const a = 1;\n${"x".repeat(200_000)}`, "javascript", false],
])("%s: every line numbered, coloured %s", (_, text, lang, coloured) => {
  const { container } = render(<CodeView text={text} lang={lang} />);
  const [numbers, code] = container.querySelectorAll("pre");
  expect(numbers?.textContent?.split("\n")).toHaveLength(text.split("\n").length);
  expect(code?.textContent).toBe(text);
  expect(Boolean(code?.querySelector("[class^=hljs-]"))).toBe(coloured);
});
