import "@/shared/testing/inApp";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeBridge, fakeService, type SentRequest } from "@/shared/testing";
import { BrandStyleEditor } from "./BrandStyleEditor";

const SAVE = "POST /api/tools/brand";
const PREVIEW = "POST /api/tools/brand/preview";
const UPLOAD = "PUT /api/tools/brand";
const brand = { logo: { url: "/logo", alpha: true }, logoPos: "tl", logoSize: 10, logoOpacity: 1, font: null };

const pass = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));

async function openEditor(stored: object = brand) {
  vi.useFakeTimers();
  const service = fakeService({
    "GET /api/tools/brand": { brand: stored },
    [SAVE]: ({ body }: SentRequest) => ({ brand: { ...stored, ...(body as object) } }),
    [UPLOAD]: { brand },
  });
  render(<BrandStyleEditor style="box" mode="word" format="1:1" />);
  await pass();
  return { service, saved: () => service.sent(SAVE).map(({ body }) => body) };
}

test("a drag survives an earlier reply, is previewed once and is saved on release", async () => {
  const { service, saved } = await openEditor();
  const slider = screen.getByLabelText(/^Размер/);
  fireEvent.click(screen.getByText("Справа снизу"));
  for (const value of [12, 20]) {
    fireEvent.change(slider, { target: { value } });
    await pass(400);
  }
  await pass(50);
  expect(service.sent(PREVIEW)).toMatchObject([{ body: { format: "1:1", pos: "bottom", brand: { logoSize: 20 } } }]);
  fireEvent.mouseUp(slider);
  fireEvent.keyUp(slider);
  expect(saved()).toEqual([{ logoPos: "br" }, { logoSize: 20 }]);
});

test("a colour is saved once, whether its chooser ends before the blur or after it", async () => {
  const { saved } = await openEditor();
  const colour = screen.getByLabelText("Текст");
  fireEvent.blur(colour);
  fireEvent.input(colour, { target: { value: "#112233" } });
  expect(saved()).toEqual([]);
  fireEvent.change(colour);
  fireEvent.blur(colour);
  fireEvent.click(screen.getByLabelText("Сбросить: Текст"));
  expect(saved()).toEqual([{ text: "#112233" }, { text: null }]);
});

test.each([
  [2 * 1024 * 1024, 1, null],
  [2 * 1024 * 1024 + 1, 0, "Логотип больше 2 МБ"],
])("a logo of %i bytes", async (size, uploads, error) => {
  fakeBridge({
    "plugin:dialog|open": ["/знак.png"],
    "plugin:fs|stat": { size },
    "plugin:fs|read_file": new Uint8Array(1),
  });
  const { service } = await openEditor();
  fireEvent.click(screen.getByText("Заменить"));
  await pass();
  expect([service.sent(UPLOAD).length, document.querySelector(".err")?.textContent ?? null]).toEqual([uploads, error]);
});

test("a logo without transparency is noted, and a removed font gives way to the default one", async () => {
  const note = "У этого PNG нет прозрачного фона - логотип ляжет прямоугольником.";
  const { saved } = await openEditor({ ...brand, logo: { url: "/logo", alpha: false }, font: { name: "Golos" } });
  screen.getByText(note);
  const fontField = screen.getByText("Golos").closest(".field") as HTMLElement;
  fireEvent.click(within(fontField).getByText("Убрать"));
  await pass();
  expect(saved()).toEqual([{ font: null }]);
  screen.getByText("Liberation Sans Bold - по умолчанию");
  cleanup();

  await openEditor();
  expect(screen.queryByText(note)).toBeNull();
});
