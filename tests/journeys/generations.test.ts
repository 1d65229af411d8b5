import { chatsOf } from "../../standin/chat/index.ts";
import { picture } from "../../standin/samples/index.ts";
import { modelsOfKind } from "../../web/shared/catalog/models.ts";
import { expect, test } from "./harness/index.ts";

test("a picture that a chat window waits for is followed by the main window, which tells of its end", async ({
  app,
  page,
  standin,
  desktop,
}) => {
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account, { title: "Кот" });
  const question = chats.addMessage(chat, { role: "user", content: "Нарисуй кота" });
  const answer = chats.addMessage(chat, {
    role: "assistant",
    model_id: modelsOfKind("image")[0]?.id ?? null,
    group_id: question.id,
    status: "pending",
  });

  await page.invoke("open_chat_window", { chatId: chat.id });
  const own = await app.page(`chat-${chat.id}`);
  await page.bySelector(".ri-badge", "1").waitFor();
  await expect.poll(() => desktop.badge()).toBe(1);
  await desktop.neighbours.openTextField();
  await standin.waitFor(`GET /api/messages/${answer.id}`);

  const { url } = standin.service.files.add("cat.png", picture({ width: 64, height: 64, seed: "кот" }));
  chats.messages.update(answer, { status: "done", media: [{ type: "image", url }] });
  await desktop.notifications.waitFor("Картинка готова");
  await own.bySelector(".tile img").waitFor();
  await expect.poll(() => desktop.badge()).toBe(0);
});
