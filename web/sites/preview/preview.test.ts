import { act, renderHook } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { buildSitePreview, PREVIEW_SANDBOX } from "./buildSitePreview";
import { pagesOf } from "./pages";
import { readReport } from "./protocol";
import RUNTIME from "./runtime.frame.js?raw";
import { frameSize, type Viewport } from "./sizing";
import { useBrowserWindow } from "./useBrowserWindow";

const filesOf = (texts: Record<string, string>) =>
  new Map(Object.entries(texts).map(([path, content]) => [path, { content }]));

test("the home page comes first, and only pages are listed", () => {
  const files = filesOf({ "b.HTM": "", "style.css": "", "index.html": "", "a.html": "" });
  expect(pagesOf(files)).toEqual(["index.html", "a.html", "b.HTM"]);
});

test("pictures are found by their whole names, and the scripts go before the last closing tag", () => {
  const files = filesOf({ "p.html": `"a+.png" (./a+.png) 'img/a+.png' </body> </BODY>!` });
  const image = { name: "a+.png", type: "image/png", url: "https://x.test/$&", size: 1 };
  const html = buildSitePreview(files, "p.html", [image], { scroll: 10.6 });
  expect(html.replace(RUNTIME, "")).toBe(
    `"${image.url}" (${image.url}) 'img/a+.png' </body> <script data-page="p.html" data-scroll="11"></script></body>!`,
  );
});

/** Runs the frame's script on a page of its own, whose parent only records. */
function runInFrame(page: string) {
  const inner = document.implementation.createHTMLDocument();
  Object.defineProperty(inner, "currentScript", { value: { dataset: { page } } });
  const parent = { postMessage: vi.fn() };
  const listeners = new Map<string, (event: object) => void>();
  const addEventListener = (type: string, listener: (event: object) => void) => listeners.set(type, listener);
  new Function("window", "document", RUNTIME)({ parent, addEventListener }, inner);
  return { inner, parent, fire: (type: string, event: object) => listeners.get(type)?.(event) };
}

test.each([
  ["next.html?a#b", { qornPage: "blog/next.html" }],
  ["../index.html", { qornPage: "index.html" }],
  ["/about", { qornPage: "about.html" }],
  ["./shop/", { qornPage: "blog/shop/index.html" }],
  ["//example.com", { qornOpen: "https://example.com" }],
  [" TEL:+7", { qornOpen: "TEL:+7" }],
  ["price.pdf", undefined],
  ["#", undefined],
])("on blog/post.html a link to %s posts %o", (href, message) => {
  const { inner, parent, fire } = runInFrame("blog/post.html");
  const target = inner.createElement("a");
  target.setAttribute("href", href);
  const preventDefault = vi.fn();
  fire("click", { target, preventDefault });
  expect(preventDefault).toHaveBeenCalled();
  expect(parent.postMessage.mock.lastCall?.[0]).toEqual(message);
});

test.each([
  ["", "<p>Спасибо! Заявка отправлена, скоро свяжемся с вами.</p>"],
  ['data-success="<b>Ждём</b>"', "<p>&lt;b&gt;Ждём&lt;/b&gt;</p>"],
  ["data-ve-on", '<input name="phone">'],
])("a form sent in the preview, %s, is kept from the network", (attribute, shown) => {
  const { inner, parent, fire } = runInFrame("index.html");
  const form = inner.body.appendChild(inner.createElement("form"));
  form.innerHTML = '<input name="phone">';
  if (attribute === "data-ve-on") inner.body.setAttribute(attribute, "");
  else if (attribute) form.setAttribute("data-success", "<b>Ждём</b>");
  const event = { target: form, preventDefault: vi.fn(), stopImmediatePropagation: vi.fn() };
  fire("submit", event);
  expect(event.preventDefault).toHaveBeenCalledOnce();
  expect(event.stopImmediatePropagation).toHaveBeenCalledOnce();
  expect(parent.postMessage).toHaveBeenCalledExactlyOnceWith({ qornLead: 1 }, "*");
  expect(form.innerHTML.replace(/ style="[^"]*"/, "")).toBe(shown);
});

test("only the editor can restyle the page", () => {
  const { inner, parent, fire } = runInFrame("index.html");
  const look = () => inner.head.innerHTML;
  fire("message", { source: {}, data: { qornVars: "a{}" } });
  expect(look()).toBe("");
  fire("message", { source: parent, data: { qornVars: "a{}", font: "f.css" } });
  expect(look()).toBe('<style id="qorn-vars">a{}</style><link id="qorn-font" rel="stylesheet" href="f.css">');
  fire("message", { source: parent, data: { qornVars: "", font: null } });
  expect(look()).toBe('<style id="qorn-vars"></style>');
});

test.each([null, { qornOpen: "file:///etc/passwd" }, { qornPage: 1 }, { ve: "text", i: '0"]', html: "" }])(
  "a forged %o is dropped",
  (data) => {
    expect(readReport(data)).toBeNull();
  },
);

test.each<[Partial<Viewport>, number[]]>([
  [{ device: "desk" }, [410, 1000, 1]],
  [{ device: "tab" }, [820, 2000, 0.5]],
  [{ device: "phone" }, [390, 844, 1]],
  [{ device: "custom", zoom: 0.25 }, [1280, 4000, 0.25]],
])("%o on a stage of 410 by 1000", (viewport, expected) => {
  const size = frameSize({ device: "desk", width: 1280, zoom: "fit", ...viewport }, { width: 410, height: 1000 });
  expect([size.width, size.height, size.scale]).toEqual(expected);
});

test("the browser's window holds the site only inside a sandboxed frame, and follows its text", () => {
  const holder = document.body.appendChild(document.createElement("iframe"));
  const popup = holder.contentWindow;
  const open = vi.spyOn(window, "open").mockReturnValue(popup);
  // The test's document has no windows to bring forward.
  const focus = popup ? vi.spyOn(popup, "focus").mockReturnValue() : undefined;
  const site = "<body><script>parent.opener.localStorage.clear()</script></body>";
  const { result, rerender } = renderHook(({ html }) => useBrowserWindow("c", html, "Кофейня"), {
    initialProps: { html: site },
  });

  act(() => void expect(result.current.open()).toBe(true));
  expect(open).toHaveBeenCalledWith("", "qorn-preview-c", "width=1280,height=860");
  expect(focus).toHaveBeenCalled();
  const shell = popup?.document;
  const frame = shell?.querySelector("iframe");
  expect([shell?.title, frame?.getAttribute("sandbox"), frame?.srcdoc]).toEqual([
    "Кофейня - предпросмотр",
    PREVIEW_SANDBOX,
    site,
  ]);
  // Its own script is the one that passes the messages on.
  expect([...(shell?.scripts ?? [])].map(({ text }) => text)).toEqual([expect.stringContaining("postMessage")]);

  rerender({ html: "<p>Меню</p>" });
  expect(frame?.srcdoc).toBe("<p>Меню</p>");
  holder.remove();
});
