import { is, newId, readJson, refuse, type Service } from "../core/index.ts";
import { charge, creditsLeft, requireCredits } from "../credits.ts";
import { picture } from "../samples/index.ts";
import { siteChat } from "./files.ts";

const PRICE = 4;
const LONGER_SIDE = 640;

/** Draws a picture and gives it a path inside the site. */
export async function drawPicture({ clock, files }: Service, prompt: string, ratio: string) {
  await clock.step("site.picture", 1200);
  const [across = 1, down = 1] = ratio.split(":").map(Number);
  const unit = LONGER_SIDE / Math.max(across, down);
  const [w, h] = [Math.round(across * unit), Math.round(down * unit)];
  const name = `gen-${newId().slice(0, 6)}.png`;
  const { url, size, type } = files.add(name, picture({ width: w, height: h, seed: prompt }));
  return { name: `img/${name}`, url, size, type, w, h };
}

export function pictureRoutes(service: Service): void {
  const { app, accounts } = service;

  app.get("/api/sites/image", (c) => {
    siteChat(service, c, c.req.query("chatId"));
    const left = creditsLeft(service, accounts.require(c));
    return c.json({ ok: left >= PRICE, why: left >= PRICE ? undefined : "Не хватает кредитов", credits: PRICE, left });
  });

  app.post("/api/sites/image", async (c) => {
    const account = accounts.require(c);
    const { chatId, prompt, ratio } = await readJson(c, {
      chatId: is.string,
      prompt: is.string,
      ratio: is.oneOf("16:9", "4:3", "1:1", "3:4", "9:16"),
    });
    siteChat(service, c, chatId);
    if (prompt.trim().length < 3) refuse(400, "Опишите картинку");
    requireCredits(service, account, PRICE);
    const drawn = await drawPicture(service, prompt, ratio);
    charge(service, account, PRICE);
    return c.json({ ...drawn, credits: PRICE, left: creditsLeft(service, account) });
  });
}
