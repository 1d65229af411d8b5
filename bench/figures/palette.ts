import { chatsOf } from "../../standin/chat/index.ts";
import { type Figure, inTurns, type Measure } from "../figure.ts";
import { keystrokeMs } from "../typing.ts";
import { settle } from "../usage.ts";

const ROUNDS = 3;

export const measure: Measure = async ({ app, standin }): Promise<Figure[]> => {
  const chats = chatsOf(standin.service);
  const page = await app.launch();

  const keystrokeWith = (count: number) => async () => {
    chats.rows.remove(...chats.rows.all());
    for (let number = 1; number <= count; number++)
      chats.create(standin.user.account, { title: `${count}: беседа ${number}` });
    await page.reload();
    await page.bySelector(".hist-row", `${count}: `).waitFor();
    await settle(app.process);
    await page.byButton(/^Найти чат/).click();
    await page.bySelector(".pal input").waitFor();
    return page.evaluate(keystrokeMs, ".pal input");
  };

  const typing = await inTurns(ROUNDS, { value: keystrokeWith(2000), floor: keystrokeWith(20) });
  return [{ name: "A keystroke in the palette with 2,000 chats", unit: "ms", ...typing, goal: { ratio: 2 } }];
};
