import { heroesOf } from "../../standin/heroes.ts";
import { picture } from "../../standin/samples/index.ts";
import { expect, type Page, type Standin, test } from "./harness/index.ts";

const REFUSAL = "Сервис не ответил";

/** The screen's first load is refused, then the service is out of reach, then it is back: only then do its things show. */
async function throughFailures(page: Page, standin: Standin, open: () => Promise<void>, absent: RegExp) {
  // The offline pill has a retry of its own.
  const failure = page.bySelector(".v-fail");
  await open();
  await failure.byText(REFUSAL).waitFor();
  expect(await page.byText(absent).count()).toBe(0);
  await standin.goOffline();
  await failure.byButton("Повторить").click();
  await failure.byText("Нет связи").waitFor();
  expect(await page.byText(absent).count()).toBe(0);
  await standin.goOnline();
  await failure.byButton("Повторить").click();
  await failure.waitForGone();
}

test("the studio never tells the user's sessions, heroes and media as absent while the service refuses or is gone", async ({
  page,
  standin,
}) => {
  const { service, user } = standin;
  heroesOf(service).add(user.account, { name: "Аня", refs: [service.files.add("аня.png", picture()).url] });
  await page.byButton("Студия").click();
  await page.byLabel("Промпт").type("Маяк на закате");
  await page.byButton(/^Создать/).click();
  await page.bySelector(".st-tile img").waitFor();

  standin.refuse("GET /api/heroes", 500, REFUSAL);
  await throughFailures(page, standin, () => page.byButton("Герои").click(), /Пока ни одного героя/);
  await page.bySelector(".hero-card", "Аня").waitFor();

  standin.refuse("GET /api/library", 500, REFUSAL);
  await throughFailures(page, standin, () => page.byButton("Медиатека").click(), /Пока пусто/);
  await page.bySelector(".media-card img").waitFor();
  await standin.goOffline();
  await page.byLabel("Обновить").click();
  await page.byText(/^Нет связи - показано то, что было загружено раньше/).waitFor();
  expect(await page.bySelector(".media-card img").count()).toBe(1);
  await standin.goOnline();

  standin.refuse("GET /api/chats/*", 500, REFUSAL);
  await throughFailures(page, standin, () => page.byButton("Студия").click(), /Что нарисуем\?/);
  await page.bySelector(".st-tile img").waitFor();
  await page.byText("Маяк на закате").waitFor();
});
