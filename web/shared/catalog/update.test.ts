import { beforeEach, expect, test, vi } from "vitest";
import { cacheGet, cacheSet } from "@/shared/cache";
import { collectEvents, fakeService, reply } from "@/shared/testing";

const ROUTE = "GET /api/app/catalog";
const row = (id: string, rest = {}) => ({
  id,
  name: id,
  kind: "text",
  letter: "N",
  color: "#000000",
  bucket: "fast",
  weight: 1,
  caps: [],
  ...rest,
});

// The catalogue only grows, so each test starts a page of its own.
beforeEach(() => vi.resetModules());

test("the service adds valid new models and changes none that is held", async () => {
  const { loadModelCatalog, MODEL_BY_ID, MODELS } = await import(".");
  const events = collectEvents("catalog-updated");
  await cacheSet("app_catalog", [row("withdrawn")]);
  fakeService({
    [ROUTE]: {
      models: [
        row("gpt-6.1"),
        row("new"),
        row("no-media", { kind: "music" }),
        row("no-kind", { kind: "toString" }),
        null,
      ],
    },
  });

  await loadModelCatalog();

  expect(events).toEqual([["withdrawn"], ["withdrawn", "new"]]);
  expect(MODELS.at(-1)).toEqual(row("new", { vendor: "", blurb: "", popular: false }));
  expect(MODEL_BY_ID["gpt-6.1"]?.name).toBe("GPT-6.1");
  expect(await cacheGet("app_catalog")).toEqual([row("new")]);
});

test.each([
  ["an empty list", { models: [] }],
  ["no list", {}],
  ["an error", reply(500)],
  ["no connection", new TypeError("offline")],
])("after %s the cached models stay", async (_, answer) => {
  const { loadModelCatalog, MODEL_BY_ID } = await import(".");
  await cacheSet("app_catalog", [row("cached")]);
  fakeService({ [ROUTE]: answer });

  await loadModelCatalog();

  expect(MODEL_BY_ID.cached).toBeDefined();
  expect(await cacheGet("app_catalog")).toEqual([row("cached")]);
});

test("a list of built-in models alone sends no event and leaves an empty cache", async () => {
  const { loadModelCatalog, MODELS } = await import(".");
  const events = collectEvents("catalog-updated");
  const count = MODELS.length;
  await cacheSet("app_catalog", null);
  fakeService({ [ROUTE]: { models: [row("gpt-6.1"), row("suno", { kind: "music", media: {} })] } });

  await loadModelCatalog();

  expect([events, MODELS.length]).toEqual([[], count]);
  expect(await cacheGet("app_catalog")).toEqual([]);
});
