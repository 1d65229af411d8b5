import { expect, type Page, test, until } from "./harness/index.ts";

/** The link is not in the document, so the page's own click guard cannot take it and the window's rules must. */
function follow(page: Page, href: string, target = ""): Promise<void> {
  return page.evaluate((link) => Object.assign(document.createElement("a"), link).click(), { href, target });
}

function loadedAt(page: Page): Promise<number | false> {
  return page.evaluate(
    () => location.protocol === "app:" && document.readyState === "complete" && performance.timeOrigin,
  );
}

test("links leave for the opener and the window keeps its page", async ({ page, desktop, app, standin }) => {
  const firstLoad = await loadedAt(page);
  await follow(page, "ftp://example.test/file");
  await follow(page, "mailto:hello@example.test");
  await until("the mail program", () => desktop.opened().length > 0);
  await follow(page, "https://example.test/tab", "_blank");
  await expect.poll(() => desktop.opened()).toEqual(["mailto:hello@example.test", "https://example.test/tab"]);
  expect(await loadedAt(page)).toBe(firstLoad);

  await page.invoke("open_chat_window", { chatId: "abc" });
  const chat = await app.page("chat-abc");
  // One that leads nowhere, and one that would load.
  const links = ["https://example.test/same", `${standin.service.origin}/api/health`];
  for (const link of links) {
    const chatLoad = await loadedAt(chat);
    await follow(chat, link);
    await until("the chat window to return to its page", async () => ![chatLoad, false].includes(await loadedAt(chat)));
    expect(await chat.evaluate(() => location.href)).toBe("app://localhost/index.html?chat=abc");
  }
  await expect.poll(() => desktop.opened().slice(2)).toEqual(links);
});

test("frames trip no hook", async ({ page, desktop, standin }) => {
  const firstLoad = await loadedAt(page);
  const sources = { srcdoc: "<p>Привет</p>", src: `${standin.service.origin}/api/health` };
  for (const source of Object.entries(sources)) {
    await page.evaluate(
      (name, value) =>
        new Promise<void>((resolve) => {
          const frame = document.createElement("iframe");
          frame.setAttribute(name, value);
          frame.onload = () => resolve();
          document.body.append(frame);
        }),
      ...source,
    );
  }

  // Anything that the frames had sent to the opener would stand before this.
  await follow(page, "tel:+70000000000");
  await expect.poll(() => desktop.opened()).toEqual(["tel:+70000000000"]);
  expect(await loadedAt(page)).toBe(firstLoad);
});
