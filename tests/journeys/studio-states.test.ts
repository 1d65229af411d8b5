import { heroesOf } from "../../standin/heroes.ts";
import { picture } from "../../standin/samples/index.ts";
import { expect, test } from "./harness/index.ts";
import { throughFailures } from "./support/faults.ts";

const REFUSAL = "Сервис не ответил";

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
  await page.byButton("Герои").click();
  await throughFailures(page, standin, { refusal: REFUSAL, absent: /Пока ни одного героя/ });
  await page.bySelector(".hero-card", "Аня").waitFor();

  standin.refuse("GET /api/library", 500, REFUSAL);
  await page.byButton("Медиатека").click();
  await throughFailures(page, standin, { refusal: REFUSAL, absent: /Пока пусто/ });
  await page.bySelector(".media-card img").waitFor();
  await standin.goOffline();
  await page.byLabel("Обновить").click();
  await page.byText(/^Нет связи - показано то, что было загружено раньше/).waitFor();
  expect(await page.bySelector(".media-card img").count()).toBe(1);
  await standin.goOnline();

  standin.refuse("GET /api/chats/*", 500, REFUSAL);
  await page.byButton("Студия").click();
  await throughFailures(page, standin, { refusal: REFUSAL, absent: /Что нарисуем\?/ });
  await page.bySelector(".st-tile img").waitFor();
  await page.byText("Маяк на закате").waitFor();
});
