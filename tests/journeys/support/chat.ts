// The benchmarks use these too, so nothing here may load the test runner.
import { Key } from "selenium-webdriver";
import type { Page } from "../harness/page.ts";

export const composerOf = (page: Page) => page.bySelector(".composer textarea");

export const ask = (page: Page, question: string) => composerOf(page).type(question, Key.ENTER);

/** Opens a chat as a click on its notification does. */
export const openChat = (page: Page, chatId: string) =>
  page.invoke("plugin:event|emit", { event: "app-action", payload: { action: "open-chat", arg: chatId } });
