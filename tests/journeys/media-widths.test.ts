import { expect, test } from "./harness/index.ts";
import { openTab } from "./support/video.ts";
import { showAt } from "./support/window.ts";

/** Runs in the page: how wide the chosen entry of each select matching the selector is drawn, and the room it has. */
function chosenTextRoom(selector: string) {
  const context = document.createElement("canvas").getContext("2d");
  return [...document.querySelectorAll<HTMLSelectElement>(selector)].map((select) => {
    const style = getComputedStyle(select);
    if (context) context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const text = select.selectedOptions[0]?.text ?? "";
    const padding = Number.parseFloat(style.paddingLeft) + Number.parseFloat(style.paddingRight);
    return { text, fits: Math.ceil((context?.measureText(text).width ?? 0) + padding) <= select.clientWidth };
  });
}

test("in the narrowest window the director's narrator voice is read whole", async ({ page }) => {
  await showAt(page, 720, 480);
  await openTab(page, "Режиссёр");
  await page.bySelector('select[aria-label="Голос"]').waitFor();
  expect(await page.evaluate(chosenTextRoom, 'select[aria-label="Голос"]')).toEqual([
    { text: "Adeline - женский, разговорный", fits: true },
  ]);
});

test("in the narrowest window a song's meta line is not cut beside a long title", async ({ page }) => {
  await showAt(page, 720, 480);
  await page.bySelector("nav.rail").byButton("Студия").click();
  await page.bySelector("header.bar button", "Музыка").click();
  await page.byLabel("О чём песня").type("Песня о море, о долгих проводах, о том как ждут на берегу и не дожидаются");
  await page.bySelector(".st-cta button").click();
  const metas = page.bySelector(".st-track .ap-head small");
  await expect.poll(() => metas.count()).toBe(2);
  const cut = await page.evaluate(() =>
    [...document.querySelectorAll<HTMLElement>(".st-track .ap-head small")]
      .filter((line) => line.scrollWidth > line.clientWidth + 1)
      .map((line) => line.textContent),
  );
  expect(cut).toEqual([]);
});
