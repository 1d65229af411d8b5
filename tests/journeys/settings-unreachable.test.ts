import { changeSettings } from "../../standin/settings.ts";
import { expect, type Locator, test } from "./harness/index.ts";
import { openSettings } from "./support/settings.ts";

/** What would tell the user that the account has no e-mail or that the memory is empty. */
async function expectNothingReportedAbsent(settings: Locator): Promise<void> {
  expect(await settings.text()).not.toMatch(/Войдите по почте|0 из 2 000/);
}

test("an account and a memory refused, then out of reach, are never shown as empty", async ({ app, standin }) => {
  const { account } = app.signIn();
  changeSettings(standin.service, account, { memory: "Я врач" });
  // At the start and when the settings open.
  standin.script("GET /api/me", { reply: { status: 500, json: { error: "Сбой сервиса" } }, times: 2 });
  standin.refuse("GET /api/settings", 500, "Сбой сервиса");
  const page = await app.launch();

  const settings = await openSettings(page);
  await settings.bySelector(".v-fail", "Не открылось").waitFor();
  await expectNothingReportedAbsent(settings);
  await settings.byButton("Память").click();
  await settings.bySelector(".v-fail", "Не открылось").waitFor();
  expect(await settings.bySelector("textarea").count()).toBe(0);

  await standin.goOffline();
  await settings.bySelector(".v-fail").byButton("Повторить").click();
  await settings.bySelector(".v-fail", "Нет связи").waitFor();
  await settings.byButton("Аккаунт и тариф").click();
  await settings.bySelector(".v-fail").byButton("Повторить").click();
  await settings.bySelector(".v-fail", "Нет связи").waitFor();
  await expectNothingReportedAbsent(settings);

  await standin.goOnline();
  await settings.bySelector(".v-fail").byButton("Повторить").click();
  await settings.byText(/^Тариф «Стандарт»/).waitFor();
  await expect.poll(() => settings.byLabel("Ваша ссылка-приглашение").value()).toMatch(/\/r\/\w{8}$/);
  // Shown again while its text is unknown, the memory asks for it again.
  await settings.byButton("Память").click();
  await expect.poll(() => settings.bySelector("textarea").value()).toBe("Я врач");
  expect(await settings.bySelector(".v-fail, .v-stale").count()).toBe(0);
});
