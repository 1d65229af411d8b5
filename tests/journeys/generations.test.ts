import { expect, test } from "./harness/index.ts";
import { pendingPicture } from "./support/chat.ts";

test("a picture that a chat window waits for is followed by the main window, which tells of its end", async ({
  app,
  page,
  standin,
  desktop,
}) => {
  const { chat, answer, finish } = pendingPicture(standin);

  await page.invoke("open_chat_window", { chatId: chat.id });
  const own = await app.page(`chat-${chat.id}`);
  await page.bySelector(".ri-badge", "1").waitFor();
  await expect.poll(() => desktop.badge()).toBe(1);
  await desktop.neighbours.openTextField();
  await standin.waitFor(`GET /api/messages/${answer.id}`);

  finish();
  await desktop.notifications.waitFor("Картинка готова");
  await own.bySelector(".tile img").waitFor();
  await expect.poll(() => desktop.badge()).toBe(0);
});
