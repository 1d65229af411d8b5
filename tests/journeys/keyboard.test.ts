import { expect, type Page, test } from "./harness/index.ts";

/** The focused element by the name that the user hears: its label, else its title, else its text. */
function focused(page: Page): Promise<string> {
  return page.evaluate(() => {
    const element = document.activeElement as HTMLElement | null;
    if (!element || element === document.body) return "";
    return element.getAttribute("aria-label") ?? element.getAttribute("title") ?? element.innerText.trim();
  });
}

/** Puts the focus where a user would have tabbed to; the keys that follow are real. */
async function focusButton(page: Page, name: string): Promise<void> {
  await page.byButton(name).waitFor();
  await page.evaluate((wanted) => {
    const named = (button: HTMLElement) => [button.getAttribute("aria-label"), button.title].includes(wanted);
    [...document.querySelectorAll<HTMLElement>("button")].find(named)?.focus();
  }, name);
  await expect.poll(() => focused(page)).toBe(name);
}

test("the palette holds Tab and Shift+Tab, and Escape hands the focus back", async ({ page }) => {
  await focusButton(page, "Найти чат · Ctrl+K");
  await page.press("Return");
  await expect.poll(() => focused(page)).toBe("Найти чат или спросить…");
  await page.press("Tab", "shift+Tab", "shift+Tab");
  expect(await focused(page)).toBe("Найти чат или спросить…");
  await page.press("Escape");
  await page.bySelector(".pal").waitForGone();
  expect(await focused(page)).toBe("Найти чат · Ctrl+K");
});
