import { act, render } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeBridge } from "@/shared/testing";
import { checkForUpdate } from "./check";
import { updates } from "./store";
import { UpdateBanner } from "./UpdateBanner";

test("an ordinary browser never looks for updates", async () => {
  vi.useFakeTimers();
  // Set up only after the pages have decided that they run in a browser, so that a call would be seen.
  const bridge = fakeBridge({ update_check: { version: "2.0.0", notes: "" } });
  const view = render(<UpdateBanner />);
  await act(() => vi.advanceTimersByTimeAsync(21_600_000));
  await act(() => checkForUpdate(true));

  expect(bridge.calls("update_check")).toEqual([]);
  expect(updates.get().updateState).toEqual({ kind: "browser" });
  expect(view.container.innerHTML).toBe("");
  vi.useRealTimers();
});
