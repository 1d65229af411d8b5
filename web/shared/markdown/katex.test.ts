import { expect, test, vi } from "vitest";
import { loadedKatex, loadKatex } from "./katex";

test("a failed fetch of KaTeX is tried again", async () => {
  vi.doMock("./katexChunk", () => Promise.reject(new Error("cannot load")));
  await loadKatex();
  expect(loadedKatex()).toBeUndefined();

  vi.doMock("./katexChunk", () => ({ renderToString: () => "" }));
  await loadKatex();
  expect(loadedKatex()).toBeDefined();
});
