// The benchmarks use these too, so nothing here may load the test runner.
import { Key } from "selenium-webdriver";
import { chatsOf } from "../../../standin/chat/index.ts";
import { picture } from "../../../standin/samples/index.ts";
import { modelsOfKind } from "../../../web/shared/catalog/models.ts";
import type { Page } from "../harness/page.ts";
import type { Standin } from "../harness/standin.ts";
import { until } from "../harness/until.ts";

export const composerOf = (page: Page) => page.bySelector(".composer textarea");

export const ask = (page: Page, question: string) => composerOf(page).type(question, Key.ENTER);

/**
 * Opens a new chat with its key, and waits for the focus in its composer, which comes once the screen takes typing.
 * The key reaches the page on a way of its own, and WebDriver types into a field whether it has the focus or not:
 * sooner, a question could go to the screen before, even one of a new chat too, or to a field that nobody hears yet.
 */
export async function newChat(page: Page): Promise<void> {
  const before = "data-before-new-chat";
  await page.evaluate((mark) => document.querySelector(".composer textarea")?.setAttribute(mark, ""), before);
  await page.press("ctrl+n");
  await until("the composer of a new chat to take the focus", () =>
    page.evaluate(
      (mark) => document.activeElement?.matches(`.chat-body.empty .composer textarea:not([${mark}])`) === true,
      before,
    ),
  );
}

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
