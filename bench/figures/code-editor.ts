import { chatsOf } from "../../standin/chat/index.ts";
import { composerOf, openChat } from "../../tests/journeys/support/chat.ts";
import { type Figure, inTurns, type Measure } from "../figure.ts";
import { keystrokeMs } from "../typing.ts";
import { settle } from "../usage.ts";

const LARGE_PROJECT = 300;
const ROUNDS = 3;
const SOURCE = "export const total = (prices) => prices.reduce((sum, price) => sum + price, 0);\n".repeat(100);

export const measure: Measure = async ({ app, standin }): Promise<Figure[]> => {
  const chats = chatsOf(standin.service);

  function storeProject(size: number): string {
    const chat = chats.create(standin.user.account, { kind: "code" });
    const names = Array.from({ length: size }, (_, index) => (index ? `src/part${index}.js` : "main.js"));
    const attachments = names.map((name) => ({ name, type: "text/plain", url: name, text: SOURCE }));
    chats.addMessage(chat, { role: "user", content: chat.id, attachments });
    return chat.id;
  }

  const [large, small] = [storeProject(LARGE_PROJECT), storeProject(1)];
  const page = await app.launch();
  await composerOf(page).waitFor();
  // Only a chat that is in the list is known to belong on the code page.
  await standin.waitFor("GET /api/chats");
  await settle(app.process);

  const keystrokeIn = (chatId: string) => async () => {
    await openChat(page, chatId);
    await page.bySelector(".bubble", chatId).waitFor();
    await page.bySelector(".cm-content").waitFor();
    await settle(app.process);
    return page.evaluate(keystrokeMs, ".cm-content");
  };

  const typing = await inTurns(ROUNDS, { value: keystrokeIn(large), floor: keystrokeIn(small) });
  return [{ name: "A keystroke in the editor beside 300 files", unit: "ms", ...typing, goal: { ratio: 1.2 } }];
};
