import { filesOf } from "../../standin/sites/files.ts";
import { receiveLead } from "../../standin/sites/leads.ts";
import { publish } from "../../standin/sites/publishing.ts";
import { settingsOf } from "../../standin/sites/settings.ts";
import { expect, Key, test } from "./harness/index.ts";
import { openSite, previewOf, storeSite } from "./support/sites.ts";

test("business data and a palette are written into the site", async ({ page, standin }) => {
  const chat = storeSite(standin);
  const site = previewOf(page);
  const panel = page.bySelector(".sb-pub");
  await openSite(page);
  await page.byButton("Данные").click();
  await panel.byLabel("Телефон").fill("+7 900 111-11-11");
  for (const [index, name] of ["Каппинг", "Обжарка"].entries()) {
    await panel.byButton("Добавить услугу").type(Key.ENTER);
    await panel.byLabel("Услуга").nth(index).fill(name);
  }
  await panel.byButton("Ниже").nth(0).click();
  await panel.byButton("Сохранить на сайте").click();
  await page.byText(/^Данные сохранены. На сайте пока нет мест/).waitFor();
  await panel.byButton("Расставить").click();
  await expect.poll(() => site.bySelector("[data-biz-f=name]").texts()).toEqual(["Обжарка", "Каппинг"]);

  await panel.byLabel("Телефон").fill("+7 900 222-22-22");
  await panel.byButton("Сохранить на сайте").click();
  await page.byText("Данные обновлены на всех страницах").waitFor();
  await site.byText("+7 900 222-22-22").waitFor();
  await page.byLabel("Страница").select("menu.html");
  await site.byText("Капучино").waitFor();
  await site.byText("+7 900 222-22-22").waitFor();

  const background = () => site.evaluate(() => getComputedStyle(document.body).backgroundColor);
  await page.byButton("Оформление").click();
  await panel.byButton("Подготовить сайт").click();
  await panel.byButton("Тёмная").waitFor();
  await expect
    .poll(() => site.evaluate(() => document.readyState === "complete" && document.head.innerHTML))
    .toContain("--c-bg");
  await panel.byButton("Тёмная").click();
  await expect.poll(background).toBe("rgb(17, 17, 17)");
  await panel.byButton("Отменить").click();
  await expect.poll(background).toBe("rgb(251, 248, 243)");
  await panel.byButton("Море").click();
  await panel.byButton("Сохранить оформление").click();
  await page.byText("Оформление сохранено").waitFor();
  expect(filesOf(standin.service, chat).get("style.css")).toMatch(/--c-bg: #F3F8FB;.*--c-accent: #0E7490;/);
});

test("leads are read and sorted, and an e-mail for them is confirmed", async ({ page, standin, desktop }) => {
  const { service } = standin;
  const chat = storeSite(standin);
  publish(service, chat, "zerno");
  receiveLead(service, chat.id, { name: "Анна", phone: "+7 (900) 123-45-67", _token: "secret" });
  receiveLead(service, chat.id, { name: "<img src=x>", email: "a@example.com?bcc=b@example.com" }, "/menu.html");
  receiveLead(service, chat.id, { name: "Робот", message: "https://spam.example" });
  const panel = page.bySelector(".sb-pub");
  const titles = () => panel.bySelector(".sp-sec > .sbp-leads b").texts();

  await openSite(page);
  await page.bySelector(".sb-badge", "2").click();
  await page.bySelector(".sb-badge").waitForGone();
  await expect.poll(titles).toEqual(["<img src=x>", "Анна"]);
  await panel.byButton(/^a@example/).click();
  await expect.poll(() => desktop.opened()).toEqual(["mailto:a@example.com%3Fbcc%3Db@example.com"]);

  await panel.bySelector("summary").click();
  await panel.byButton("Не спам").click();
  await expect.poll(titles).toEqual(["Робот", "<img src=x>", "Анна"]);
  await panel.bySelector(".sbp-leads", "Анна").byButton("Удалить").click();
  await desktop.dialogs.accept();
  await expect.poll(titles).toEqual(["Робот", "<img src=x>"]);

  await panel.byLabel("На почту").type("Owner@Example.com", Key.TAB);
  await panel.byButton("Прислать код").click();
  await page.byText("Отправили код на owner@example.com").waitFor();
  await panel.byLabel("Код из письма").type("000000", Key.ENTER);
  await page.byText("Неверный код").waitFor();
  await panel.byLabel("Код из письма").fill(settingsOf(service, chat).mailCode ?? "");
  await panel.byButton("Подтвердить").click();
  await panel.byText("Почта подтверждена").waitFor();

  await page.byButton("Все сайты").click();
  await openSite(page);
  await page.byButton("Заявки").click();
  await panel.byText("Почта подтверждена").waitFor();
});
