import { listInLibrary } from "../../standin/library.ts";
import { olderPictures } from "../../tests/journeys/support/library.ts";
import { type Measure, medianOf } from "../figure.ts";
import { settle } from "../usage.ts";

const SHOWN = 1000;
const ROUNDS = 7;

/** Runs in the page: from a click on a button until the frame after the one that shows other cards. */
async function pageMs(button: string): Promise<number> {
  const lastCard = () => document.querySelector(".media-grid > .media-card:last-child");
  const before = lastCard();
  const startedAt = performance.now();
  document.querySelector<HTMLElement>(button)?.click();
  do await new Promise(requestAnimationFrame);
  while (!lastCard() || lastCard() === before);
  await new Promise(requestAnimationFrame);
  return performance.now() - startedAt;
}

export const measure: Measure = async ({ app, standin }) => {
  const pictures = olderPictures(standin.service, SHOWN * 1.5);
  listInLibrary(standin.service, () => pictures);
  const page = await app.launch();
  await page.byButton("Медиатека").click();
  await page.byButton("Показать ещё").waitFor();

  async function timed(button: string) {
    await settle(app.process);
    return page.evaluate(pageMs, button);
  }

  // The two sides cannot take turns: a first page throws the thousand items away.
  const floor = await medianOf(ROUNDS, () => timed('[aria-label="Обновить"]'));
  while ((await page.evaluate(() => document.querySelectorAll(".media-card").length)) < SHOWN) {
    await page.evaluate(pageMs, ".media-more");
  }
  const value = await medianOf(ROUNDS, async () => {
    await page.evaluate(() => document.querySelector(".media-more")?.scrollIntoView());
    return timed(".media-more");
  });
  return [{ name: "A page added to a media library of 1,000 items", unit: "ms", value, floor, goal: { ratio: 2 } }];
};
