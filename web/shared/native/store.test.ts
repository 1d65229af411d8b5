import "@/shared/testing/inApp";
import { expect, test } from "vitest";
import { fakeBridge } from "@/shared/testing";
import { load } from "./store";

test("a store's calls go out without waiting for its load, and a failed load fails them with its own error", async () => {
  let answerLoad = () => {};
  const bridge = fakeBridge({ "plugin:store|load": () => new Promise<void>((done) => (answerLoad = done)) });
  bridge.stored.set("me", "anna");

  let answered = false;
  const got = load("cache.json", { autoSave: 800 })
    .get("me")
    .finally(() => (answered = true));
  expect(bridge.calls("plugin:store|get")).toEqual([{ name: "cache.json", key: "me" }]);
  await Promise.resolve();
  expect(answered).toBe(false);
  answerLoad();
  expect(await got).toBe("anna");

  fakeBridge({
    "plugin:store|load": new Error("the path is not allowed"),
    "plugin:store|get": new Error("the store is not loaded"),
  });
  await expect(load("../cache.json", { autoSave: 800 }).get("me")).rejects.toThrow("the path is not allowed");
});
