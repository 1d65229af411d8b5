import { expect, test } from "./harness/index.ts";

type Listening = Window & { heard?: string[] };

test("a link in the interface goes to the system by either button, and has no menu", async ({ page, desktop }) => {
  await page.evaluate(() => {
    document.body.insertAdjacentHTML(
      "beforeend",
      `<div id="cover" style="position: fixed; inset: 0; z-index: 9999; padding: 80px; background: white">
         <a id="out" href="https://example.test/x">Снаружи</a>
       </div>`,
    );
    (window as Listening).heard = [];
    addEventListener("keydown", ({ key }) => (window as Listening).heard?.push(key));
  });
  const link = await page.bySelector("#out").centre();

  await desktop.mouse.move(link);
  await desktop.session.run("xdotool", "click", "2");
  await expect.poll(() => desktop.opened()).toEqual(["https://example.test/x"]);
  await desktop.mouse.click(link);
  await expect.poll(() => desktop.opened()).toHaveLength(2);

  // The engine's menu for a link would take the key that follows.
  await desktop.mouse.click(link, "right");
  await page.press("x");
  await expect.poll(() => page.evaluate(() => (window as Listening).heard)).toEqual(["x"]);
  expect(await page.evaluate(() => location.href)).toBe("app://localhost/index.html");
});
