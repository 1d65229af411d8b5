import { firstSite } from "../../standin/sites/pages.ts";
import { openSite, storeSite } from "../../tests/journeys/support/sites.ts";
import { inTurns, type Measure } from "../figure.ts";
import { keystrokeMs } from "../typing.ts";
import { settle } from "../usage.ts";

const PAGES = 20;
const ROUNDS = 5;

export const measure: Measure = async ({ app, standin }) => {
  const files = firstSite();
  const home = files.get("index.html") ?? "";
  // The first site has two pages of its own.
  for (let number = 3; number <= PAGES; number++) files.set(`page-${number}.html`, home);
  storeSite(standin, files, "Большой");
  storeSite(standin, new Map(), "Пустой");

  const page = await app.launch();
  const typeIn = (title: string) => async () => {
    await openSite(page, title);
    await settle(app.process);
    return page.evaluate(keystrokeMs, ".sb-box textarea");
  };
  const typing = await inTurns(ROUNDS, { value: typeIn("Большой"), floor: typeIn("Пустой") });
  return [{ name: "A keystroke beside a site of 20 pages", unit: "ms", ...typing, goal: { ratio: 1.2 } }];
};
