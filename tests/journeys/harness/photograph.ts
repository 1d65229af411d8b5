import { mkdirSync } from "node:fs";
import type { Page } from "./page.ts";
import { inProject } from "./project.ts";
import { until } from "./until.ts";

const THEMES = ["light", "dark"];
const SIZES = [
  { width: 1280, height: 840 },
  { width: 960, height: 640 },
  { width: 720, height: 480 },
];

async function showTheme(page: Page, theme: string): Promise<void> {
  await page.evaluate(async (name) => {
    document.documentElement.dataset.theme = name;
    const frame = () => new Promise(requestAnimationFrame);
    await frame();
    for (const animation of document.getAnimations())
      if (animation.effect?.getComputedTiming().endTime !== Infinity) animation.finish();
    for (let frames = 0; frames < 5; frames++) await frame();
  }, theme);
}

/**
 * For a developer's eyes: the page's window, light and dark, at the usual, a middle and the smallest size, in one picture at
 * `build/photos/NAME.png`. Pass `resize: false` for a window of a fixed size.
 */
export async function photograph(page: Page, name: string, { resize = true } = {}): Promise<void> {
  const { desktop } = page;
  const window = await page.window();
  if (resize) await window.focus();
  const before = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  const menuHeight = (await window.geometry()).height - before.height;
  const theme = await page.evaluate(() => document.documentElement.dataset.theme ?? "light");

  async function setSize({ width, height }: { width: number; height: number }): Promise<void> {
    await window.resize(width, height + menuHeight);
    await until("the page to take its new size", () => page.evaluate((wanted) => innerWidth === wanted, width));
  }

  const columns: string[] = [];
  for (const size of resize ? SIZES : [before]) {
    await setSize(size);
    const shots = THEMES.map((shown) => desktop.path(`../${size.width}-${shown}.png`));
    for (const [index, shown] of THEMES.entries()) {
      await showTheme(page, shown);
      await desktop.session.run("maim", "--hidecursor", `--window=${window.id}`, shots[index] ?? "");
    }
    columns.push("(", ...shots, "-border", "4", "-append", ")");
  }
  await setSize(before);
  await showTheme(page, theme);

  mkdirSync(inProject("build/photos"), { recursive: true });
  const path = inProject("build/photos", `${name}.png`);
  await desktop.session.run("convert", "-background", "gray", "-bordercolor", "gray", ...columns, "+append", path);
  console.log(`Photographed: ${path}`);
}
