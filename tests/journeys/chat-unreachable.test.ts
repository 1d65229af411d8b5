import { chatsOf } from "../../standin/chat/index.ts";
import { expect, type Page, test } from "./harness/index.ts";
import { openChat } from "./support/chat.ts";

/** What would tell the user that they have no chats, or, once a stored chat is open, that it holds nothing. */
async function expectNothingReportedAbsent(page: Page, { chatOpen = false } = {}): Promise<void> {
  const text = await page.text();
  expect(text).not.toMatch(/Здесь появятся ваши разговоры/);
  if (chatOpen) expect(text).not.toMatch(/Спросите что угодно - «Авто»/);
}

test("a first launch refused by the service, then cut off from it, never says that the chats are not there", async ({
  app,
  standin,
}) => {
  const { account } = app.signIn();
  const chats = chatsOf(standin.service);
  const titles = Array.from({ length: 120 }, (_, n) => `Разговор ${n + 1}`);
  const [latest] = titles.map((title, n) => chats.create(account, { title, updated_at: Date.now() - n * 60_000 }));
  if (!latest) throw new Error("no chat was made");
  chats.addMessage(latest, { role: "user", content: "Где мой ответ?" });

  standin.script("GET /api/chats", { reply: { status: 500, json: { error: "Сбой сервиса" } } });
  const page = await app.launch();
  const history = page.bySelector(".hist");
  await history.bySelector(".v-fail", "Не открылось").waitFor();
  await expectNothingReportedAbsent(page);

  await standin.goOffline();
  await history.byButton("Повторить").click();
  await history.bySelector(".v-fail", "Нет связи").waitFor();
  await openChat(page, latest.id);
  const chatFailure = page.bySelector(".thread-failed");
  await chatFailure.byText("Нет связи").waitFor();
  await expectNothingReportedAbsent(page, { chatOpen: true });

  await standin.goOnline();
  await chatFailure.byButton("Повторить").click();
  await page.bySelector(".bubble", "Где мой ответ?").waitFor();
  // Reaching the service again brings the list that it could not give before.
  await history.byButton("Показать ещё (40)").waitFor();
  expect((await page.bySelector(".hist-row .ellipsis").texts()).slice(0, 2)).toEqual(titles.slice(0, 2));
  expect(await page.bySelector(".v-fail, .v-stale").count()).toBe(0);
  await expectNothingReportedAbsent(page, { chatOpen: true });
});
