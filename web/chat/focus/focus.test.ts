import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { focusMessage } from "./focusMessage";

/** The parts of custom highlights that the jump uses; jsdom has none. */
class FakeHighlight {
  readonly ranges: Range[];
  constructor(...ranges: Range[]) {
    this.ranges = ranges;
  }
}

let scrolledTo: Element[];
const { scrollIntoView } = Element.prototype;

beforeEach(() => {
  vi.useFakeTimers();
  vi.stubGlobal("Highlight", FakeHighlight);
  vi.stubGlobal("CSS", { highlights: new Map<string, FakeHighlight>() });
  scrolledTo = [];
  Element.prototype.scrollIntoView = function scrollIntoView() {
    scrolledTo.push(this);
  };
  document.body.innerHTML = `
    <div data-message-id="q"><p>Как назвать функцию?</p></div>
    <div data-message-id="a"><div class="md"><p>Вот она:</p><pre><code>def <span>Ёлка_greet</span>(): pass</code></pre></div></div>`;
});

afterEach(() => {
  Element.prototype.scrollIntoView = scrollIntoView;
  document.body.innerHTML = "";
});

const highlighted = () => (CSS.highlights.get("search-hit") as FakeHighlight | undefined)?.ranges[0]?.toString();
const marked = () =>
  Array.from(document.querySelectorAll(".msg-hit"), (element) => element.getAttribute("data-message-id"));

test("a hit in a code block marks its words for six seconds and the message for two and a half", () => {
  expect(focusMessage("a", "  елка_GREET ")).toBe(true);
  expect([highlighted(), scrolledTo.map(({ tagName }) => tagName), marked()]).toEqual(["Ёлка_greet", ["SPAN"], ["a"]]);

  vi.advanceTimersByTime(2500);
  expect([highlighted(), marked()]).toEqual(["Ёлка_greet", []]);
  vi.advanceTimersByTime(3500);
  expect(highlighted()).toBeUndefined();
});

test.each([
  ["words that are no longer there", "сосна"],
  ["a query too short to look for", " е "],
])("%s still bring the message into view", (_, query) => {
  expect(focusMessage("a", query)).toBe(true);
  expect([highlighted(), scrolledTo.map((element) => element.getAttribute("data-message-id")), marked()]).toEqual([
    undefined,
    ["a"],
    ["a"],
  ]);
});

test("a message that is not shown is not found", () => {
  expect([focusMessage("gone", "ёлка"), scrolledTo, marked()]).toEqual([false, [], []]);
});
