import { existsSync, readFileSync } from "node:fs";
import { setDefaultCACertificates } from "node:tls";
import { chatsOf } from "../../standin/chat/index.ts";
import { type App, expect, Key, type Page, type Standin, test, until } from "./harness/index.ts";
import { openSettings } from "./support/settings.ts";

const SESSION_ENDED = "Сессия закончилась - войдите снова, чаты сохранены в аккаунте";

const rail = (page: Page) => page.bySelector("nav.rail");

const waitForUser = (page: Page, name: string) => page.bySelector(`.rail-acc[title^="${name}"]`).waitFor();

function dataFile(app: App, name: string): string {
  const path = app.dataPath(name);
  return existsSync(path) ? readFileSync(path, "utf8") : "";
}

/** The code of this kind that the service printed last. */
function lastCode(standin: Standin, kind: "E-mail" | "Authenticator"): string {
  return standin.log.findLast((line) => line.startsWith(`${kind} code`))?.slice(-6) ?? "";
}

/** Plays the system browser: opens the provider's page and takes its link back to the application. */
async function approveInBrowser(standin: Standin, address: string): Promise<string> {
  setDefaultCACertificates([readFileSync(standin.environment.QORN_STANDIN_CERT ?? "")]);
  const consent = await fetch(Object.assign(new URL(address), { hostname: "127.0.0.1" }));
  return /qorn:[^"]+code=\w+/.exec(await consent.text())?.[0] ?? "";
}

async function submitPassword(page: Page, tab: string, email: string): Promise<void> {
  await page.byButton(tab).click();
  await page.byLabel("Почта").type(email);
  await page.byLabel(/^Пароль/).type("длинный пароль", Key.ENTER);
}

test("an e-mailed code opens a session that shows offline and leaves nothing when it ends", async ({
  app,
  standin,
}) => {
  const page = await app.launch();
  await page.byLabel("Почта").type("olga@example.com", Key.ENTER);
  await page.byText("Отправили 6 цифр на olga@example.com").waitFor();
  expect(standin.received("GET /api/me")).toEqual([]);
  await page.byLabel("Код из письма").type(lastCode(standin, "E-mail"), Key.ENTER);
  await waitForUser(page, "olga@example.com");
  await page.evaluate(() => localStorage.setItem("theme", "dark"));
  await expect.poll(() => dataFile(app, "cache.json")).toContain("olga@example.com");

  await app.quit();
  await standin.goOffline();
  await app.launch();
  const banner = page.bySelector(".net-banner", "Нет связи");
  await banner.waitFor();
  await waitForUser(page, "olga@example.com");

  await standin.goOnline();
  await banner.waitForGone();
  // Back online the list is read again; a revoke before that answer would end the session before the reload.
  await expect.poll(() => standin.received("GET /api/chats")[1]?.status).toBe(200);

  standin.revoke(dataFile(app, "session"));
  await page.reload();
  await page.byText(SESSION_ENDED).waitFor();
  expect(dataFile(app, "session")).toBe("");
  // The model catalogue is the service's, the same for every account: a reply that comes after the wipe may keep it.
  await expect
    .poll(() => Object.keys(JSON.parse(dataFile(app, "cache.json"))).filter((key) => key !== "app_catalog"))
    .toEqual([]);
  expect(await page.evaluate(() => [localStorage.getItem("theme"), document.documentElement.dataset.theme])).toEqual([
    "dark",
    "dark",
  ]);
});

test("a guest registers and keeps the chats, then signs in by password with a second step", async ({
  app,
  standin,
}) => {
  const email = "ivan+2fa@example.com";
  const page = await app.launch();
  await page.byButton("Попробовать без входа").click();
  await waitForUser(page, "Гость");
  await page.byLabel("Спросите что угодно").type("Вопрос гостя", Key.ENTER);
  await page.byButton("Ответить заново").waitFor();

  const settings = await openSettings(page);
  await settings.byText("Бесплатные запросы на любые модели").waitFor();
  await settings.byButton("Войти по почте, сохранив чаты").click();
  await submitPassword(page, "Регистрация", email);
  await page.byText(`Отправили код на ${email} - введите его`).waitFor();
  await page.byLabel("6 цифр из письма").type(lastCode(standin, "E-mail"));
  await page.byButton("Подтвердить и создать аккаунт").click();
  await waitForUser(page, email);

  await openSettings(page);
  await settings.byButton("Выйти из аккаунта").click();
  await submitPassword(page, "С паролем", email);
  const secondStep = page.byLabel("Код из приложения");
  await secondStep.type("0", Key.ENTER);
  await page.byText("Неверный код из приложения").waitFor();
  await secondStep.type(Key.BACK_SPACE, lastCode(standin, "Authenticator"), Key.ENTER);
  await waitForUser(page, email);
  // Signing out emptied the cache, so this comes from the account's own list.
  await expect.poll(() => dataFile(app, "cache.json")).toContain("Вопрос гостя");
});

test("a provider's link signs in only with this window's state, and for good", async ({ app, desktop, standin }) => {
  const page = await app.launch();
  await page.byButton("Яндекс ID").click();
  await page.byText(/^Вход открылся в браузере/).waitFor();
  const start = await until("the browser to open", () => desktop.opened()[0]);
  expect(start.replace(standin.service.origin, "")).toMatch(
    /^\/api\/auth\/oauth\/yandex\/start\?app=desktop&app_state=[0-9a-f]{48}$/,
  );
  const link = await approveInBrowser(standin, start);

  await app.launchAgain(link.replace(/state=\w+/, `state=${"0".repeat(48)}`));
  await page.byText(/^Ссылка входа устарела/).waitFor();
  expect(standin.received("POST /api/auth/app/exchange")).toEqual([]);

  await app.launchAgain(link);
  await waitForUser(page, "Яна Соколова");
  const token = dataFile(app, "session");

  await app.restart();
  await rail(page).waitFor();
  expect(await page.invoke("token_get")).toBe(token);
  expect(standin.received("POST /api/auth/app/exchange")).toHaveLength(1);
});

test("a revoked token is checked once, closes the chat windows and brings back sign-in", async ({
  app,
  page,
  standin,
}) => {
  const chat = chatsOf(standin.service).create(standin.user.account, { title: "Отпуск" });
  await waitForUser(page, standin.user.account.name);
  const main = await page.window();
  await page.invoke("open_chat_window", { chatId: chat.id, title: chat.title });
  await app.page(`chat-${chat.id}`);
  // The title comes with the chat list, the last thing that a new window asks for.
  const chatWindow = await page.desktop.window("Отпуск - Тевло");
  await main.close();
  await main.waitForGone();

  const checks = () => standin.received("GET /api/me").filter(({ headers }) => headers.authorization).length;
  const before = checks();
  standin.revoke();
  // As a click on a notification would, this makes the hidden window ask for the chat list.
  await page.invoke("plugin:event|emit", { event: "app-action", payload: { action: "open-chat", arg: chat.id } });

  await chatWindow.waitForGone();
  await expect.poll(() => main.isVisible()).toBe(true);
  await page.byText(SESSION_ENDED).waitFor();
  expect(checks() - before).toBe(1);
  expect(dataFile(app, "session")).toBe("");
});
