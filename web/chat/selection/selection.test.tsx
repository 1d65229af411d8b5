import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { quoteForInput } from "./quote";
import { SelectionMenu } from "./SelectionMenu";

const MENU_WIDTH = 200;
const MENU_HEIGHT = 40;

interface Box {
  left: number;
  width: number;
  top: number;
  bottom: number;
}

let box: Box;
const realSizes = {
  width: Object.getOwnPropertyDescriptor(HTMLElement.prototype, "offsetWidth"),
  height: Object.getOwnPropertyDescriptor(HTMLElement.prototype, "offsetHeight"),
};

// jsdom lays nothing out: the selection and the menu get the sizes that a window would give them.
beforeEach(() => {
  box = { left: 400, width: 200, top: 300, bottom: 320 };
  vi.stubGlobal("matchMedia", (query: string) => ({ matches: query === "(pointer: fine)" }));
  Object.assign(Range.prototype, { getBoundingClientRect: () => box });
  const sized = (size: number) => ({
    configurable: true,
    get(this: HTMLElement) {
      return this.classList.contains("sel-menu") ? size : 0;
    },
  });
  Object.defineProperty(HTMLElement.prototype, "offsetWidth", sized(MENU_WIDTH));
  Object.defineProperty(HTMLElement.prototype, "offsetHeight", sized(MENU_HEIGHT));
});

afterEach(() => {
  Object.assign(Range.prototype, { getBoundingClientRect: undefined });
  if (realSizes.width) Object.defineProperty(HTMLElement.prototype, "offsetWidth", realSizes.width);
  if (realSizes.height) Object.defineProperty(HTMLElement.prototype, "offsetHeight", realSizes.height);
});

function Chat({ busy = false, onAsk = vi.fn(), onQuote = vi.fn(), say = vi.fn() }) {
  return (
    <main>
      <p className="question">Почему небо голубое?</p>
      <div className="md">
        <p>Свет рассеивается в воздухе.</p>
        <p>Синий рассеивается сильнее.</p>
      </div>
      <SelectionMenu scope=".md" busy={busy} onAsk={onAsk} onQuote={onQuote} say={say} />
    </main>
  );
}

const textOf = (text: string) => {
  const element = screen.getByText(text);
  if (!element.firstChild) throw new Error(`no text in ${text}`);
  return element.firstChild;
};

/** Selects as a mouse does: the menu looks 10 ms after the button is released. */
async function select(from: Node, start: number, to: Node, end: number) {
  vi.useFakeTimers();
  getSelection()?.setBaseAndExtent(from, start, to, end);
  await act(async () => {
    document.dispatchEvent(new MouseEvent("mouseup", { bubbles: true }));
    await vi.advanceTimersByTimeAsync(10);
  });
  vi.useRealTimers();
  return screen.queryByRole("toolbar", { name: "Действия с выделенным текстом" });
}

test("the menu shows only over at least two characters inside one answer", async () => {
  render(<Chat />);
  const answer = textOf("Свет рассеивается в воздухе.");
  expect(await select(answer, 0, answer, 1)).toBeNull();
  expect(await select(textOf("Почему небо голубое?"), 3, answer, 4)).toBeNull();
  expect(await select(answer, 0, textOf("Синий рассеивается сильнее."), 5)).not.toBeNull();
});

test.each([
  ["centred over the selection", { left: 400, width: 200, top: 300, bottom: 320 }, [400, 300 - 8 - MENU_HEIGHT]],
  ["kept inside at the right", { left: 1000, width: 20, top: 300, bottom: 320 }, [1024 - MENU_WIDTH - 8, 252]],
  ["kept inside at the left", { left: 0, width: 10, top: 300, bottom: 320 }, [8, 252]],
  ["under a selection near the top", { left: 400, width: 200, top: 69, bottom: 89 }, [400, 89 + 8]],
  ["over a selection just below that", { left: 400, width: 200, top: 70, bottom: 90 }, [400, 70 - 8 - MENU_HEIGHT]],
])("the menu lies %s", async (_, selected, [left, top]) => {
  box = selected;
  render(<Chat />);
  const answer = textOf("Свет рассеивается в воздухе.");
  const menu = await select(answer, 0, answer, 10);
  expect([menu?.style.left, menu?.style.top]).toEqual([`${left}px`, `${top}px`]);
});

test("an action takes the selection with it; asking waits while the chat is busy", async () => {
  const onAsk = vi.fn();
  const onQuote = vi.fn();
  const { rerender } = render(<Chat busy onAsk={onAsk} onQuote={onQuote} />);
  const answer = textOf("Свет рассеивается в воздухе.");
  await select(answer, 0, answer, 4);
  expect(screen.getByRole("button", { name: "Объяснить проще" })).toHaveProperty("disabled", true);
  await userEvent.click(screen.getByRole("button", { name: "Спросить про это" }));
  expect(onQuote).toHaveBeenCalledWith("> Свет");
  expect([getSelection()?.isCollapsed, screen.queryByRole("toolbar")]).toEqual([true, null]);

  rerender(<Chat onAsk={onAsk} onQuote={onQuote} />);
  await select(answer, 0, answer, 4);
  await userEvent.click(screen.getByRole("button", { name: "Перевести" }));
  expect(onAsk.mock.calls).toEqual([
    ["Переведи этот фрагмент на русский язык, а если он уже на русском - на английский. Дай только перевод:\n\n> Свет"],
  ]);
});

test("a quote keeps its paragraphs and is cut after 1,500 characters", () => {
  expect(quoteForInput("  раз\n\n\n\nдва\n  \nтри  ")).toBe("> раз\n>\n> два\n>\n> три");
  const long = quoteForInput(`${"слово ".repeat(250)}\n${"хвост ".repeat(100)}`);
  expect(long).toBe(`> ${"слово ".repeat(250).trimEnd()}…`);
});
