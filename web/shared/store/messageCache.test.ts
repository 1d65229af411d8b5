import "@/shared/testing/inApp";
import { expect, test, vi } from "vitest";
import { aMessage, fakeBridge } from "@/shared/testing";

/** A window of its own: its own modules, over the one native side. */
async function openWindow() {
  vi.resetModules();
  return import(".");
}

test("chats that two windows cache at once both stay in the one order, and the oldest alone is dropped", async () => {
  const native = fakeBridge();
  const main = await openWindow();
  const chatWindow = await openWindow();
  for (let index = 0; index < 29; index++) await main.cacheMessages(`c${index}`, [aMessage()]);

  await Promise.all([main.cacheMessages("a", [aMessage()]), chatWindow.cacheMessages("b", [aMessage()])]);
  const order = native.stored.get("m_order") as string[];
  expect(order).toHaveLength(30);
  expect(order.slice(0, 2).sort()).toEqual(["a", "b"]);
  expect(order.slice(2)).toEqual(Array.from({ length: 28 }, (_, index) => `c${28 - index}`));
  expect(await main.loadCachedMessages("c0")).toBeNull();
  expect(await chatWindow.loadCachedMessages("c1")).toHaveLength(1);
});
