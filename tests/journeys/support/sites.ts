import { type Chat, chatsOf } from "../../../standin/chat/index.ts";
import { asBlocks, type SiteFiles } from "../../../standin/sites/files.ts";
import { firstSite } from "../../../standin/sites/pages.ts";
import type { Page } from "../harness/page.ts";
import type { Standin } from "../harness/standin.ts";

const TITLE = "Кофейня";

/** Gives the signed-in user a site chat whose one answer holds these files. */
export function storeSite(standin: Standin, files: SiteFiles = firstSite(), title = TITLE): Chat {
  const chats = chatsOf(standin.service);
  const chat = chats.create(standin.user.account, { kind: "site", title });
  const question = chats.addMessage(chat, { role: "user", content: "Сайт кофейни" });
  chats.addMessage(chat, { role: "assistant", content: `Готово.\n\n${asBlocks(files)}`, group_id: question.id });
  return chat;
}

/** Opens a site from the section's home, and waits for its chat. */
export async function openSite(page: Page, title = TITLE): Promise<void> {
  await page.bySelector("nav.rail").byButton("Сайты").click();
  await page.bySelector(".shx-row", title).click();
  await page.bySelector(".sb-title", title).waitFor();
  // The header's buttons take their places once the site's state has come; a press before could land beside.
  await page.bySelector(".sb-top", "Загружаем…").waitForGone();
}

export const previewOf = (page: Page) => page.frame(".sb-frame");
