import { afterEach, expect, test } from "vitest";
import { showCutLabelsWhole } from "./cutLabels";

/** A label of this many pixels of text in that many of room. jsdom lays nothing out, so the two are given. */
function label(html: string, { text, room, lines = [0, 0] }: { text: number; room: number; lines?: number[] }) {
  document.body.innerHTML = html;
  const cut = document.querySelector<HTMLElement>("[data-label]");
  if (!cut) throw new Error("no label");
  Object.defineProperty(cut, "scrollWidth", { configurable: true, get: () => text });
  Object.defineProperty(cut, "clientWidth", { configurable: true, get: () => room });
  Object.defineProperty(cut, "scrollHeight", { configurable: true, get: () => lines[0] });
  Object.defineProperty(cut, "clientHeight", { configurable: true, get: () => lines[1] });
  return {
    cut,
    widen: (wider: number) => Object.defineProperty(cut, "clientWidth", { configurable: true, get: () => wider }),
    point: (selector = "[data-label]") =>
      document.querySelector(selector)?.dispatchEvent(new MouseEvent("mouseover", { bubbles: true })),
  };
}

const ELLIPSIS = 'style="overflow: hidden; text-overflow: ellipsis"';
let stop = () => {};
afterEach(() => stop());

test("a label cut under an ellipsis tells its whole text, and stops once it has room", () => {
  stop = showCutLabelsWhole();
  const { cut, widen, point } = label(`<button><span data-label ${ELLIPSIS}>Очень <b>длинное</b> имя</span></button>`, {
    text: 200,
    room: 80,
  });
  point("b");
  expect(cut.title).toBe("Очень длинное имя");
  widen(240);
  point();
  expect(cut.hasAttribute("title")).toBe(false);
});

test.each([
  ["its own tooltip", `<span data-label title="Своё" ${ELLIPSIS}>Длинное имя</span>`, "Своё"],
  ["a tooltip of what holds it", `<button title="Имя и адрес"><span data-label ${ELLIPSIS}>Имя</span></button>`, null],
  ["no ellipsis", '<span data-label style="overflow: hidden">Длинное имя</span>', null],
])("a cut label with %s is left as it is", (_, html, title) => {
  stop = showCutLabelsWhole();
  const { cut, point } = label(html, { text: 200, room: 80 });
  point();
  expect(cut.getAttribute("title")).toBe(title);
});

test("a text cut after its lines tells its whole text too", () => {
  stop = showCutLabelsWhole();
  const clamped = 'style="display: -webkit-box; -webkit-line-clamp: 2; overflow: hidden"';
  const { cut, point } = label(`<p data-label ${clamped}>Длинное описание героя в несколько строк</p>`, {
    text: 200,
    room: 200,
    lines: [60, 40],
  });
  point();
  expect(cut.title).toBe("Длинное описание героя в несколько строк");
});
