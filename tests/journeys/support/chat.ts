// The benchmarks use these too, so nothing here may load the test runner.
import { Key } from "selenium-webdriver";
import { chatsOf } from "../../../standin/chat/index.ts";
import { picture } from "../../../standin/samples/index.ts";
import { modelsOfKind } from "../../../web/shared/catalog/models.ts";
import type { Page } from "../harness/page.ts";
import type { Standin } from "../harness/standin.ts";

export const composerOf = (page: Page) => page.bySelector(".composer textarea");

export const ask = (page: Page, question: string) => composerOf(page).type(question, Key.ENTER);

/** Opens a chat as a click on its notification does. */
export const openChat = (page: Page, chatId: string) =>
  page.invoke("plugin:event|emit", { event: "app-action", payload: { action: "open-chat", arg: chatId } });

/** A picture in a chat of its own that the service is still drawing; `finish` has it drawn. */
export function pendingPicture(standin: Standin) {
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account, { title: "Кот" });
  const question = chats.addMessage(chat, { role: "user", content: "Нарисуй кота" });
  const answer = chats.addMessage(chat, {
    role: "assistant",
    model_id: modelsOfKind("image")[0]?.id ?? null,
    group_id: question.id,
    status: "pending",
  });
  const finish = () => {
    const { url } = standin.service.files.add("cat.png", picture({ width: 64, height: 64, seed: "кот" }));
    chats.messages.update(answer, { status: "done", media: [{ type: "image", url }] });
  };
  return { chat, answer, finish };
}
