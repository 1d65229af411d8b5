import { act, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { type ReactNode, useRef } from "react";
import { describe, expect, test, vi } from "vitest";
import { emit } from "@/shared/events";
import {
  type GripOptions,
  useAction,
  useDebouncedCallback,
  useDebouncedRequest,
  useEscape,
  useGrip,
  useLoad,
  usePolling,
  useStoredState,
  useTakeFocus,
} from ".";

function deferred<Value>() {
  let resolve: (value: Value) => void = () => {};
  const promise = new Promise<Value>((settle) => {
    resolve = settle;
  });
  return { promise, resolve };
}

describe("useLoad", () => {
  test("drops a reply that a newer request overtook, and never shows another key's data", async () => {
    const replies = { a: deferred<string>(), b: deferred<string>(), c: deferred<string>() };
    const { result, rerender } = renderHook((key: keyof typeof replies) => useLoad(() => replies[key].promise, key), {
      initialProps: "a",
    });
    rerender("b");
    await act(async () => replies.b.resolve("B"));
    await act(async () => replies.a.resolve("A"));
    expect(result.current).toMatchObject({ data: "B", loading: false });
    rerender("c");
    expect(result.current).toMatchObject({ data: undefined, loading: true });
  });

  test("with overlap, a reply shows while a newer request is out, but not once a newer one has replied", async () => {
    const replies = { a: deferred<string>(), b: deferred<string>(), c: deferred<string>() };
    const { result, rerender } = renderHook(
      (key: keyof typeof replies) => useLoad(() => replies[key].promise, key, { keepPrevious: true, overlap: true }),
      { initialProps: "a" },
    );
    rerender("b");
    rerender("c");
    await act(async () => replies.a.resolve("A"));
    expect(result.current).toMatchObject({ data: "A", loading: true });
    await act(async () => replies.c.resolve("C"));
    await act(async () => replies.b.resolve("B"));
    expect(result.current).toMatchObject({ data: "C", loading: false });
  });

  test("keeps the data through a failed reload and clears the error on the next good one", async () => {
    const load = vi.fn().mockResolvedValueOnce(1).mockRejectedValueOnce("сбой").mockResolvedValueOnce(2);
    const { result } = renderHook(() => useLoad(load));
    await act(async () => {});
    await act(result.current.reload);
    expect(result.current).toMatchObject({ data: 1, error: "сбой", loading: false });
    await act(result.current.reload);
    expect(result.current).toMatchObject({ data: 2, error: null });
  });

  test("a load that failed is asked again when the service can be reached again, and one that held is not", async () => {
    const load = vi.fn().mockRejectedValueOnce(new Error("offline")).mockResolvedValue("список");
    const { result } = renderHook(() => useLoad(load));
    await act(async () => {});
    await act(async () => emit("net-state", false));
    expect(load).toHaveBeenCalledOnce();
    await act(async () => emit("net-state", true));
    expect(result.current).toMatchObject({ data: "список", error: null });
    await act(async () => emit("net-state", true));
    expect(load).toHaveBeenCalledTimes(2);
  });
});

test("an action runs once at a time and reports failures but not cancellations", async () => {
  const onError = vi.fn();
  const action = vi.fn((error: unknown) => Promise.reject(error));
  const { result } = renderHook(() => useAction(action, onError));
  const [run] = result.current;
  await act(() => Promise.all([run("первая"), run("вторая")]));
  await act(() => run(new DOMException("", "AbortError")));
  expect(action).toHaveBeenCalledTimes(2);
  expect(onError.mock.calls).toEqual([["первая"]]);
  expect(result.current[1]).toBe(false);
});

test("polling survives a failure, never overlaps and aborts its round when paused", async () => {
  vi.useFakeTimers();
  const poll = vi.fn((_: AbortSignal) => deferred().promise).mockRejectedValueOnce("сбой");
  const { rerender } = renderHook((interval: number | null) => usePolling(poll, interval), {
    initialProps: 100 as number | null,
  });
  await vi.advanceTimersByTimeAsync(1000);
  expect(poll).toHaveBeenCalledTimes(2);
  rerender(null);
  expect(poll.mock.lastCall?.[0].aborted).toBe(true);
});

test.each([
  ["cancel", [[2]]],
  ["flush", [[2], [3]]],
] as const)("a debounced call keeps the last arguments; unmounting can %s it", (onUnmount, calls) => {
  vi.useFakeTimers();
  const callback = vi.fn();
  const { result, unmount } = renderHook(() => useDebouncedCallback(callback, 100, onUnmount));
  result.current(1);
  result.current(2);
  vi.advanceTimersByTime(100);
  result.current(3);
  unmount();
  vi.runAllTimers();
  expect(callback.mock.calls).toEqual(calls);
});

test("a debounced request runs for a key that stayed, and the next key or unmounting aborts it", async () => {
  vi.useFakeTimers();
  const signals: Record<string, AbortSignal> = {};
  const request = vi.fn(async (key: string, signal: AbortSignal) => {
    signals[key] = signal;
    throw new Error("a failure waits for the next change");
  });
  const { rerender, unmount } = renderHook(
    ({ key }) => useDebouncedRequest((signal) => request(String(key), signal), 100, key),
    { initialProps: { key: "a" as string | null } },
  );
  vi.advanceTimersByTime(50);
  rerender({ key: "b" });
  await vi.advanceTimersByTimeAsync(100);
  rerender({ key: null });
  await vi.advanceTimersByTimeAsync(1000);
  expect(request.mock.calls.map(([key]) => key)).toEqual(["b"]);
  expect(signals.b?.aborted).toBe(true);

  rerender({ key: "c" });
  await vi.advanceTimersByTimeAsync(100);
  expect(signals.c?.aborted).toBe(false);
  unmount();
  expect(signals.c?.aborted).toBe(true);
});

function Layer(props: { onEscape: () => void; open: boolean; children: ReactNode }) {
  useEscape(props.onEscape, props.open);
  return props.children;
}

test("Escape goes to the topmost layer alone, unless a field took it", () => {
  const closed: string[] = [];
  const page = (popoverOpen: boolean) => (
    <Layer onEscape={() => closed.push("dialog")} open>
      <Layer onEscape={() => closed.push("popover")} open={popoverOpen}>
        <input onKeyDown={(event) => event.preventDefault()} />
      </Layer>
    </Layer>
  );
  const { rerender } = render(page(true));
  fireEvent.keyDown(screen.getByRole("textbox"), { key: "Escape" });
  fireEvent.keyDown(document.body, { key: "Escape" });
  rerender(page(false));
  fireEvent.keyDown(document.body, { key: "Escape" });
  expect(closed).toEqual(["popover", "dialog"]);
});

function Popover({ withField }: { withField?: boolean }) {
  const box = useRef<HTMLDivElement>(null);
  useTakeFocus(box);
  return (
    <div ref={box} role="menu" aria-label="Меню" tabIndex={-1}>
      {/* biome-ignore lint/a11y/noAutofocus: the case of a field that takes the focus itself */}
      {withField && <input aria-label="Поиск" autoFocus />}
      <button type="button">Пункт</button>
    </div>
  );
}

test("a popover takes the focus, and hands it back only if it closes with the focus inside", () => {
  const page = (open: boolean, withField?: boolean) => (
    <>
      <button type="button">Открыть</button>
      <button type="button">Другое</button>
      {open && <Popover withField={withField} />}
    </>
  );
  const { rerender } = render(page(false));
  const opener = screen.getByRole("button", { name: "Открыть" });
  opener.focus();
  rerender(page(true));
  expect(document.activeElement).toBe(screen.getByRole("menu"));
  screen.getByRole("button", { name: "Пункт" }).focus();
  rerender(page(false));
  expect(document.activeElement).toBe(opener);

  rerender(page(true, true));
  expect(document.activeElement).toBe(screen.getByRole("textbox"));
  screen.getByRole("button", { name: "Другое" }).focus();
  rerender(page(false));
  expect(document.activeElement?.textContent).toBe("Другое");
});

test("stored state writes only on a change, and updates in one batch build on each other", () => {
  const { result } = renderHook(() => useStoredState("n", Number));
  expect(localStorage.getItem("n")).toBeNull();
  act(() => {
    result.current[1]((n) => n + 1);
    result.current[1]((n) => n + 1);
  });
  expect([result.current[0], localStorage.getItem("n")]).toEqual([2, "2"]);
});

const Grip = (options: GripOptions) => <hr onPointerDown={useGrip(options).onPointerDown} />;

test("a grip on the left edge widens leftwards, within its limits", () => {
  const [onResize, onDone] = [vi.fn(), vi.fn()];
  render(<Grip edge="left" measure={() => ({ size: 400, min: 360, max: 500 })} onResize={onResize} onDone={onDone} />);
  fireEvent.pointerDown(screen.getByRole("separator"), { clientX: 600 });
  for (const clientX of [550, 0, 900]) fireEvent.pointerMove(window, { clientX });
  expect(document.documentElement.className).toBe("rs-dragging");
  fireEvent.pointerUp(window);
  expect(onResize.mock.calls.flat()).toEqual([450, 500, 360]);
  expect(onDone.mock.calls).toEqual([[360]]);
  expect(document.documentElement.className).toBe("");
});

test.each<[string, (grip: Element) => void]>([
  ["a release", () => fireEvent.pointerUp(window)],
  ["a cancel", () => fireEvent.pointerCancel(window)],
  ["a lost capture", (grip) => fireEvent.lostPointerCapture(grip)],
  [
    "a release and the capture lost with it, before the page is drawn again",
    (grip) =>
      act(() => {
        window.dispatchEvent(new Event("pointerup"));
        grip.dispatchEvent(new Event("lostpointercapture"));
      }),
  ],
])("a drag ends once, at %s", (_, end) => {
  const [onResize, onDone] = [vi.fn(), vi.fn()];
  render(<Grip edge="top" measure={() => ({ size: 200, min: 100, max: 300 })} onResize={onResize} onDone={onDone} />);
  const grip = screen.getByRole("separator");
  fireEvent.pointerDown(grip, { clientY: 500 });
  fireEvent.pointerMove(window, { clientY: 450 });
  end(grip);
  fireEvent.pointerMove(window, { clientY: 400 });
  expect([onResize.mock.calls, onDone.mock.calls]).toEqual([[[250]], [[250]]]);
  expect(document.documentElement.className).toBe("");
});
