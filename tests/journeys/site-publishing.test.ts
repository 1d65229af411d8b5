import { sitesOf } from "../../standin/sites/hosts.ts";
import { receiveLead } from "../../standin/sites/leads.ts";
import { publish } from "../../standin/sites/publishing.ts";
import { settingsOf } from "../../standin/sites/settings.ts";
import { expect, Key, test } from "./harness/index.ts";
import type { Page } from "./harness/page.ts";
import { throughFailures } from "./support/faults.ts";
import { openSite, storeSite } from "./support/sites.ts";

async function openPublication(page: Page): Promise<void> {
  await openSite(page);
  await page.byButton("Публикация").click();
}

async function reopenPublication(page: Page): Promise<void> {
  await page.byButton("Все сайты").click();
  await openPublication(page);
}

test("a site is published, updated, taken off and deleted", async ({ page, standin, desktop }) => {
  const chat = storeSite(standin);
  const panel = page.bySelector(".sb-pub");
  const header = page.bySelector(".sb-top");
  await openPublication(page);

  await panel.byButton("Загрузить картинку").click();
  await desktop.dialogs.choose(desktop.writeFile("logo.svg", '<svg xmlns="http://www.w3.org/2000/svg"/>'));
  await page.byText("Иконка загружена").waitFor();
  await panel.byButton("Из буквы").click();
  await panel.byLabel("Буква или две").fill("ЗП");
  await panel.byButton("Фон #F5F0E8").click();
  await panel.bySelector('.sp-icon-colors > .on[aria-label="Фон #F5F0E8"]').waitFor();
  expect(standin.received("POST /api/sites/icon").at(-1)?.json).toEqual({
    text: "ЗП",
    bg: "#F5F0E8",
    fg: "#121212",
    shape: "round",
  });

  await panel.byButton("Настроить").click();
  await panel.byLabel(/^Заголовок в поиске/).fill("Кофе в Казани");
  await panel.byLabel(/^Яндекс Метрика/).type("№ 12 34");
  await panel.byButton("Сохранить").click();
  await page.byText(/^Сохранено. В интернет/).waitFor();
  expect(settingsOf(standin.service, chat).settings).toMatchObject({
    seo: { title: "Кофе в Казани" },
    metrika: "1234",
  });

  const label = panel.byLabel("moy-salon");
  await label.type("Sh op");
  await panel.byText("Этот адрес занят").waitFor();
  expect(await panel.byButton("Опубликовать").isEnabled()).toBe(false);
  await label.fill("zerno");
  await panel.byText("Свободен").waitFor();
  const issue = standin.hold("site.cert");
  await panel.byButton("Опубликовать").click();
  await header.byText("Выпускаем сертификат").waitFor();
  issue();
  await header.byText("Опубликован").waitFor();

  const published = () => standin.visit(`${standin.service.siteOrigin}/sites/zerno/`);
  await panel.byButton("Закрыть").click();
  await page.byLabel(/^Что поправить/).type("Добавь отзывы", Key.ENTER);
  await page.byText("Есть неопубликованные правки").waitFor();
  expect(await published()).not.toContain("Отзывы");
  const describeIcon = standin.script("GET /api/sites/icon", { hold: true, containing: "json" });
  await page.byButton("Публикация").click();
  const update = panel.byButton("Обновить сайт");
  const { y } = await update.box();
  expect(await panel.byButton("Сбросить").count()).toBe(0);
  describeIcon();
  await panel.byButton("Сбросить").waitFor();
  expect((await update.box()).y).toBe(y);
  await update.click();
  await page.byText("Есть неопубликованные правки").waitForGone();
  expect(await published()).toContain("Отзывы");

  await panel.byButton("Снять с публикации").click();
  await desktop.dialogs.accept();
  await header.byText("Снят с публикации").waitFor();
  await panel.bySelector(".sp-danger").byButton("Вернуть в публикацию").click();
  await header.byText("Опубликован").waitFor();
  await panel.byButton("Удалить").click();
  await desktop.dialogs.accept();
  await page.byText("Сайт удалён, адрес освободился").waitFor();
  expect(sitesOf(standin.service).all()).toEqual([]);
  await page.byButton("Все сайты").click();
  await page.bySelector(".shx-row", "Кофейня").byText("Черновик").waitFor();
});

test("an own domain is attached and detached, and another is bought", async ({ page, standin, desktop }) => {
  publish(standin.service, storeSite(standin), "zerno");
  const panel = page.bySelector(".sb-pub");
  const domain = panel.bySelector(".sp-host", "error-cafe.ru");
  await openPublication(page);

  const resolve = standin.hold("site.dns");
  await panel.byLabel("Свой домен").type("error-cafe.ru", Key.ENTER);
  await domain.byButton("Копировать").nth(0).click();
  await expect.poll(() => desktop.clipboard.read()).toBe("203.0.113.10");
  resolve();
  await domain.byText("A-запись домена ведёт на другой сервер").waitFor();
  await panel.byButton("Проверить снова").click();
  await domain.byText("Работает по HTTPS.").waitFor();
  await panel.byButton("Отключить").click();
  await desktop.dialogs.accept();

  await panel.byLabel("Поиск домена").type("zerno", Key.ENTER);
  expect(await panel.bySelector(".sp-offer", "zerno24.ru").isEnabled()).toBe(false);
  await panel.bySelector(".sp-offer", "zerno.ru").click();
  const pay = panel.byButton("Оплатить 390 ₽ и зарегистрировать");
  expect(await pay.isEnabled()).toBe(false);
  await panel.bySelector(".sp-consent").click();
  await pay.click();
  await panel.byText("Заполните все данные администратора").waitFor();
  for (const field of [/^ФИО/, /^Дата/, /^Паспорт/, /^Почтовый/, /^Телефон/, /^Почта/])
    await panel.byLabel(field).type("1");
  await pay.click();
  await expect.poll(() => desktop.opened()).toEqual([expect.stringContaining("/domain-payments/")]);

  const steps = [
    ["paid", standin.hold("site.payment")],
    ["registering", standin.hold("site.registration")],
  ] as const;
  const [paymentPage = ""] = await desktop.opened();
  await standin.visit(paymentPage);
  const orderStatus = () => sitesOf(standin.service).all()[0]?.order?.status;
  for (const [status, goOn] of steps) {
    await expect.poll(orderStatus).toBe(status);
    await reopenPublication(page);
    await panel.byText("Оплата получена, регистрируем домен zerno.ru…").waitFor();
    goOn();
  }
  await expect.poll(orderStatus).toBe("registered");
  await reopenPublication(page);
  await panel.bySelector(".sp-host", "Купленный домен").byButton("zerno.ru").waitFor();
});

test("the sites, their state and their leads are never reported absent while the service refuses or is away", async ({
  page,
  standin,
}) => {
  const refusal = { reply: { status: 500, json: { error: "Сервис недоступен" } }, times: "always" as const };
  const chat = storeSite(standin);
  publish(standin.service, chat, "zerno");
  for (let guest = 1; guest <= 9; guest++) receiveLead(standin.service, chat.id, { name: `Гость ${guest}` });

  const home = page.bySelector("section.view");
  const releaseSites = standin.script("GET /api/sites", refusal);
  await page.bySelector("nav.rail").byButton("Сайты").click();
  // Nor is the count of the sites told without how many of them are published.
  await throughFailures(page, standin, {
    where: home,
    refusal: "Сервис недоступен",
    absent: /^(Черновик|Пока ни одного сайта|1 сайт)$|адреса пока нет/,
    release: releaseSites,
  });
  const list = page.bySelector(".shx-list");
  await list.bySelector(".shx-row", "zerno.sites.example").byText("Опубликован").waitFor();
  await page.byText("1 сайт · опубликовано 1").waitFor();

  const leads = page.bySelector(".sb-pub");
  const releaseLeads = standin.script("GET /api/sites/leads", refusal);
  await list.bySelector(".shx-row", "Кофейня").click();
  await page.byButton(/^Заявки/).click();
  await throughFailures(page, standin, {
    where: leads,
    refusal: "Сервис недоступен",
    absent: /заявок нет/,
    release: releaseLeads,
  });
  await leads.byText("Гость 9").waitFor();
  expect(await leads.bySelector(".sbp-leads").count()).toBe(9);
});
