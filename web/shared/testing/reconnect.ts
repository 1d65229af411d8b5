import { act, waitFor } from "@testing-library/react";
import { expect } from "vitest";
import { setOnline } from "@/shared/service";
import { refreshChats } from "@/shared/store";

interface Reconnect {
  /** Shows the screen while its every request fails for want of the service. */
  show: () => unknown;
  /** What holds the screen's text. */
  where: () => HTMLElement;
  /** Lets the service answer again. */
  answer: () => void;
  /** What the screen shows once it has loaded. */
  loaded: RegExp;
}

/** A screen shown while the service is out of reach comes back by itself once a request reaches it again. */
export async function expectBackOnceOnline({ show, where, answer, loaded }: Reconnect): Promise<void> {
  await show();
  await waitFor(() => expect(where().textContent).toMatch(/Нет связи/));
  answer();
  act(() => setOnline(true));
  // As the window's offline notice does.
  void refreshChats();
  await waitFor(() => expect(where().textContent).toMatch(loaded));
  expect(where().textContent).not.toMatch(/Нет связи/);
}
