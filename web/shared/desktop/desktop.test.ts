import "@/shared/testing/inApp";
import { fireEvent } from "@testing-library/react";
import { describe, expect, test, vi } from "vitest";
import { collectEvents, fakeBridge } from "@/shared/testing";
import {
  accelFromKeyEvent,
  captureScreenshot,
  disposeLater,
  installGuards,
  menuSpot,
  mimeOf,
  notify,
  onFileDrop,
  pickFiles,
  pickOneFile,
  popupMenu,
  readBrowserFiles,
} from ".";

const MB = 1024 * 1024;

function disk(sizes: Record<string, number | "folder">) {
  return fakeBridge({
    "plugin:dialog|open": Object.keys(sizes),
    "plugin:fs|read_file": Uint8Array.of(7),
    "plugin:fs|stat"({ path }) {
      const size = sizes[String(path)];
      if (size === undefined) return new Error("forbidden path");
      return size === "folder" ? { isDirectory: true, size: 0 } : { isDirectory: false, size };
    },
  });
}

describe("files", () => {
  test("a drop yields what can be read and names the rest", async () => {
    const sizes = {
      "/d/фото": "folder",
      "/d/a.PNG": 5 * MB,
      "/d/big.mov": 200 * MB + 1,
      "/d/b.webm": 200 * MB,
    } as const;
    const native = disk(sizes);
    const toasts = collectEvents("toast");
    const [onFiles, onDrag] = [vi.fn(), vi.fn()];
    await onFileDrop(onFiles, onDrag, { lazy: true });

    native.emit("window-drag-drop", { type: "enter" });
    native.emit("window-drag-drop", { type: "drop", paths: [...Object.keys(sizes), "C:\\d\\gone.txt"] });

    await expect
      .poll(() => onFiles.mock.calls.flat(2))
      .toEqual([
        { name: "a.PNG", type: "image/png", data: Uint8Array.of(7) },
        { name: "b.webm", type: "audio/webm", data: new Uint8Array(), path: "/d/b.webm", size: 200 * MB },
      ]);
    expect(onDrag.mock.calls.flat()).toEqual([true, false]);
    expect(toasts).toEqual([
      "«фото» - папка. Перетащите или выберите сами файлы",
      "«big.mov» больше 200 МБ - такой файл не загрузить",
      "Не удалось прочитать «gone.txt»",
    ]);
  });

  test("a large file is read unless laziness is asked for, and a recording always", async () => {
    disk({ "/d/a.heic": 6 * MB });
    const whole = [{ name: "a.heic", type: "text/plain", data: Uint8Array.of(7) }];
    expect(await pickFiles()).toEqual(whole);
    expect(await pickFiles("audio", { lazy: true })).toEqual(whole);
    expect(await pickFiles("any", { lazy: true })).toMatchObject([{ path: "/d/a.heic" }]);
  });

  test.each([
    ["clip.WEBM", "audio/webm"],
    ["отчёт.mp4.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"],
    ["photo.heic", "text/plain"],
    ["mp4", "text/plain"],
  ])("%s is taken for %s", (name, type) => {
    expect(mimeOf(name)).toBe(type);
  });

  test("a file that went away after it was chosen is left out and named", async () => {
    const toasts = collectEvents("toast");
    const gone = new File(["x"], "gone.txt");
    gone.arrayBuffer = () => Promise.reject(new DOMException("gone", "NotReadableError"));
    const files = await readBrowserFiles([new File(["a"], "a.md"), gone]);
    expect(files).toEqual([{ name: "a.md", type: "text/plain", data: Uint8Array.of(97) }]);
    expect(toasts).toEqual(["Не удалось прочитать «gone.txt»"]);
  });

  test("a screenshot is named after the local time; a cancelled one is null", async () => {
    vi.setSystemTime(new Date(2026, 2, 5, 9, 14));
    const native = disk({ "/tmp/shot": 1 });
    expect(await captureScreenshot()).toBeNull();
    native.on("screenshot_capture", "/tmp/shot");
    expect(await captureScreenshot()).toMatchObject({ name: "snimok-05-03-2026-0914.png", type: "image/png" });
  });
});

describe("guards", () => {
  function show(html: string): Element {
    installGuards();
    document.body.innerHTML = html;
    return document.querySelector("b") as Element;
  }

  test.each([
    ["https://other.test/a", "click", 0, true, true],
    ["tel:+7900", "click", 0, true, true],
    ["file:///etc/passwd", "click", 0, true, false],
    ["https://[", "click", 0, true, false],
    ["#top", "click", 0, false, false],
    ["https://other.test/a", "auxclick", 1, true, true],
    ["mailto:a@b.ru", "auxclick", 1, true, false],
    ["/index.html", "auxclick", 1, true, false],
  ])("%s on %s", (href, type, button, prevented, opened) => {
    const native = fakeBridge();
    const event = new MouseEvent(type, { button, bubbles: true, cancelable: true });
    fireEvent(show(`<a href="${href}"><b>ссылка</b></a>`), event);
    expect(event.defaultPrevented).toBe(prevented);
    expect(native.calls("plugin:opener|open_url")).toEqual(opened ? [{ url: href }] : []);
  });

  test("a drawing's picture is no link", () => {
    const native = fakeBridge();
    installGuards();
    document.body.innerHTML = '<svg><image href="https://other.test/a.png" width="9" height="9"/></svg>';
    const clicks = ["click", "auxclick"].map((type, button) => {
      const event = new MouseEvent(type, { button, bubbles: true, cancelable: true });
      fireEvent(document.querySelector("image") as Element, event);
      return event.defaultPrevented;
    });
    expect(clicks).toEqual([false, false]);
    expect(native.calls("plugin:opener|open_url")).toEqual([]);
  });

  test("reloading and history are swallowed in any layout, and the context menu outside text", () => {
    const target = show("<b></b><pre><i></i></pre>");
    const passed = [
      fireEvent.keyDown(target, { key: "F5" }),
      fireEvent.keyDown(target, { key: "к", code: "KeyR", ctrlKey: true }),
      fireEvent.mouseUp(target, { button: 3 }),
      fireEvent.contextMenu(target),
      fireEvent.keyDown(target, { code: "KeyR", ctrlKey: true, altKey: true }),
      fireEvent.keyDown(target, { code: "KeyF", ctrlKey: true }),
      fireEvent.contextMenu(document.querySelector("i") as Element),
    ];
    expect(passed).toEqual([false, false, false, false, true, true, true]);
  });
});

test.each([
  [{ code: "KeyK" }, null],
  [{ code: "ShiftLeft", shiftKey: true }, null],
  [{ code: "Escape", ctrlKey: true }, null],
  [{ code: "F5" }, "F5"],
  [{ code: "Space", altKey: true, ctrlKey: true }, "Control+Alt+Space"],
  [{ code: "Digit2", shiftKey: true, metaKey: true }, "Super+Shift+2"],
  [{ code: "Backslash", ctrlKey: true }, "Control+\\"],
])("the press %j is the accelerator %s", (press, accel) => {
  expect(accelFromKeyEvent(new KeyboardEvent("keydown", press))).toBe(accel);
});

test("a listener disposed before it arrives is still stopped, once", async () => {
  const stop = vi.fn();
  const dispose = disposeLater(Promise.resolve(stop));
  dispose();
  await Promise.resolve();
  dispose();
  expect(stop).toHaveBeenCalledOnce();
});

test("a notification falls back to a plain one", async () => {
  const native = fakeBridge({ notify_open: new Error("failed"), "plugin:notification|request_permission": true });
  await notify("Готово", "Видео", { action: "go-7" });
  expect(native.calls("plugin:notification|notify")).toEqual([{ title: "Готово", body: "Видео" }]);
});

test("one picked file is described but not read, whatever its size; a folder is refused", async () => {
  const pick = () => pickOneFile("Видео", { name: "Видео", extensions: ["mov"] });
  const toasts = collectEvents("toast");
  disk({ "/a/film.mov": 900 * MB });
  expect(await pick()).toEqual({ name: "film.mov", size: 900 * MB, type: "video/quicktime", path: "/a/film.mov" });
  disk({ "/a/films": "folder" });
  expect(await pick()).toBeNull();
  expect(toasts).toEqual(["«films» - папка. Выберите сам файл"]);
});

test.each([
  ["the pointer, for a press of the mouse", { detail: 1, clientX: 30, clientY: 40 }, { x: 30, y: 40 }],
  ["under the button, for a key, which has no pointer", { detail: 0, clientX: 0, clientY: 0 }, { x: 5, y: 20 }],
])("a button's menu opens at %s", async (_, click, at) => {
  const native = fakeBridge({ "plugin:menu|popup": null });
  const button = document.createElement("button");
  button.getBoundingClientRect = () => DOMRect.fromRect({ x: 5, y: 8, width: 50, height: 12 });
  button.addEventListener("click", (event) => void popupMenu([{ id: "a", text: "А" }], vi.fn(), menuSpot(event)));
  document.body.append(button);
  fireEvent.click(button, click);
  await vi.waitFor(() => expect(native.calls("plugin:menu|popup")).toEqual([{ items: [{ id: "a", text: "А" }], at }]));
  button.remove();
});
