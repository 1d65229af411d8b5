import { readFileSync } from "node:fs";
import { presentationFor } from "../../standin/documents/slides.ts";
import { picture } from "../../standin/samples/index.ts";
import { expect, type Locator, type Page, test } from "./harness/index.ts";
import { showAt } from "./support/window.ts";

async function openTool(page: Page, tool: string): Promise<void> {
  await page.bySelector("nav.rail").byButton("Ещё").click();
  await page.bySelector(".subnav").byButton(tool).click();
}

/** Presses a button that saves a file, and gives the file's path once it is written. */
async function saveWith(page: Page, button: Locator, name: string): Promise<string> {
  const path = page.desktop.path(name);
  await button.click();
  await page.desktop.dialogs.choose(path);
  await expect.poll(() => button.isEnabled()).toBe(true);
  return path;
}

async function fillIn(scope: Page | Locator, values: Record<string, string>): Promise<void> {
  for (const [label, value] of Object.entries(values)) await scope.byLabel(label).fill(value);
}

/** How far the element's top lies below the top of the view. */
const offsetOf = (element: Locator) =>
  element.evaluate(
    (card) => card.getBoundingClientRect().top - (card.closest(".v-scroll")?.getBoundingClientRect().top ?? 0),
  );

const plain = (text: string) => text.replace(/\s/g, " ");

test("an invoice and a contract are composed, saved, corrected and deleted", async ({ page, standin, desktop }) => {
  await openTool(page, "Документы");
  await page.byButton("Мои реквизиты").click();
  await page.byButton("Добавить реквизиты").click();
  await fillIn(page, {
    Название: "Ромашка",
    ИНН: "1234567895",
    Банк: "Первый",
    БИК: "044525123",
    "Расчётный счёт": "40702810300000012345",
  });
  await page.byButton("Сохранить").click();
  await page.bySelector(".field.invalid", "ИНН с ошибкой: не сходится контрольная цифра").waitFor();
  expect(standin.received("POST /api/tools/requisites")).toEqual([]);
  await page.byLabel("ИНН").fill("1234567894");
  await page.byButton("Сохранить").click();
  await page.byText("ООО · ИНН 1234567894 · Первый").waitFor();

  await page.byButton("Новый документ").click();
  await page.byButton("Счёт на оплату").click();
  await page.byText("ООО «Ромашка» · ИНН 1234567894 · р/с есть").waitFor();
  const buyer = page.bySelector(".dt-other");
  await buyer.byLabel("Название").type("Вектор");
  await fillIn(page, { Номер: "12", Наименование: "Кабель" });
  await page.bySelector("input[aria-label=Дата]").fill("5.3.2026");
  await page.byButton("Выбрать дату").click();
  await page.byButton("Следующий месяц").click();
  await page.byText("апрель 2026").waitFor();
  await page.byButton("17.04.2026").click();
  await page.byLabel("Количество").type(",5");
  await page.byLabel("Цена").type("1500,55");
  await page.byButton("НДС сверху").click();
  expect((await page.bySelector(".dt-totals > *").texts()).map(plain)).toEqual([
    "НДС 22%: 495,18 ₽",
    "Итого: 2 746,01 ₽",
    "Две тысячи семьсот сорок шесть рублей 01 копейка",
  ]);

  await page.byButton("Собрать документ").click();
  await buyer.bySelector(".field.invalid", "Укажите ИНН").waitFor();
  await buyer.byLabel("ИНН").type("7712345671");
  await page.byButton("Собрать документ").click();
  const result = page.bySelector(".dt-result");
  await result.byText("Счёт на оплату № 12 от 17.04.2026").waitFor();
  expect((await standin.waitFor("POST /api/tools/docs", 2)).json).toMatchObject({ date: "2026-04-17" });

  const unzip = (path: string, entry: string) => desktop.session.run("unzip", "-p", path, entry);
  const word = await saveWith(page, result.byButton("Word"), "invoice.docx");
  expect(plain(await unzip(word, "word/document.xml"))).toContain("Итого | 2 746,01");
  const pdf = await saveWith(page, result.byButton("PDF"), "invoice.pdf");
  expect(readFileSync(pdf, "latin1")).toMatch(/^%PDF.*%%EOF\n$/s);
  const excel = await saveWith(page, result.byButton("Excel"), "invoice.xlsx");
  expect(await unzip(excel, "xl/worksheets/sheet1.xml")).toContain("<v>2746.01</v>");

  await page.byButton("Договор оказания услуг").click();
  await page.byButton("Описать словами").click();
  await page.byLabel("Описание документа").fill("Договор с ИП Петров: 45 000 ₽ за настройку рекламы, аванс 50%");
  await page.byButton("Разложить по полям").click();
  await page.byText("Итого: 45 000,00 ₽").waitFor();
  expect(await buyer.byLabel("ФИО полностью").value()).toBe("Петров");
  await buyer.byLabel("Из прошлых документов").select("ООО «Вектор» · 7712345671");
  await page.byButton("Составить документ").click();
  await result.byText(/ООО «Ромашка» \(Исполнитель\) и ООО «Вектор» \(Заказчик\)/).waitFor();

  await expect.poll(() => offsetOf(result)).toBeLessThan(20);
  await result.byButton("Поправить текст").click();
  await result.byLabel("Пункт 2").fill("Аванс не возвращается.");
  await result.byButton("Сохранить правки").click();
  await page.byText("Правки сохранены - файлы уже с ними").waitFor();
  await result.byButton("Новый документ этого вида").click();
  await result.waitForGone();

  await page.byButton("История · 2").click();
  const contract = page.bySelector(".tl-row", "Договор оказания услуг");
  await contract.byButton(/^Договор оказания услуг от/).click();
  await result.byText("1.2. Аванс не возвращается.").waitFor();
  await expect.poll(() => offsetOf(result)).toBeLessThan(20);
  await result.byButton("Открыть").click();
  await expect
    .poll(() => decodeURI(desktop.opened().join()))
    .toMatch(/qorn-\d+-Договор оказания услуг от [\d.]+\.pdf$/);

  await page.byButton("История · 2").click();
  await contract.byButton("Удалить").click();
  await desktop.dialogs.accept();
  await page.byButton("История · 1").waitFor();
  await page.byButton("Новый документ").click();
  await page.byButton("Составить документ").waitFor();
  expect(await result.count()).toBe(0);
});

/** How the documents' header lays out: the tool tabs hidden by scrolling, its rows, and where the switch lies. */
const headerLayout = (page: Page) =>
  page.evaluate(() => {
    const box = (selector: string) => document.querySelector(selector)?.getBoundingClientRect() ?? new DOMRect();
    const tabs = document.querySelector(".dt-view .subnav");
    const header = box(".dt-view > .bar");
    const toggle = box(".dt-tabs");
    const row = Number.parseFloat(getComputedStyle(document.documentElement).getPropertyValue("--tb-h"));
    return {
      hiddenTabs: tabs ? tabs.scrollWidth - tabs.clientWidth : -1,
      rows: Math.round(header.height / row),
      switchInHeader: toggle.left >= header.left && toggle.right <= header.right && toggle.bottom <= header.bottom,
    };
  });

test("the documents' switch leaves every tool tab in sight, taking a row under them where it must", async ({
  page,
}) => {
  await openTool(page, "Документы");
  await page.bySelector(".dt-view > .bar").waitFor();
  for (const { width, rows } of [
    { width: 1600, rows: 1 },
    { width: 1280, rows: 2 },
  ]) {
    await showAt(page, width);
    await expect
      .poll(() => headerLayout(page), { message: `${width} px` })
      .toEqual({ hiddenTabs: 0, rows, switchInHeader: true });
  }
});

test("a long name of saved requisites leaves the documents form no wider than a small window", async ({
  page,
  standin,
}) => {
  const name = "Северо-Западная торговая компания по оптовым поставкам строительных материалов и оборудования";
  standin.service.store
    .collection<{ id: string; accountId: string; [field: string]: unknown }>("requisites")
    .add({ accountId: standin.user.account.id, kind: "ooo", name, inn: "1234567894", updated_at: Date.now() });
  await openTool(page, "Документы");
  await page.byButton("Счёт на оплату").click();
  await page.byLabel("Сохранённые реквизиты").waitFor();
  await showAt(page, 720, 480);
  const sideways = () =>
    page.evaluate(() =>
      [...document.querySelectorAll(".dt-view .v-scroll")].map((view) => view.scrollWidth - view.clientWidth),
    );
  await expect.poll(sideways).toEqual([0]);
});

test("slides are made to order and saved byte for byte", async ({ page, standin }) => {
  const order = { topic: "Кофе в офисы", details: "", count: 6, style: "sales", theme: "lime", model: "gemini-4" };
  await openTool(page, "Слайды");
  await page.byLabel("Тема").type(order.topic);
  await page.byLabel("Слайдов: 8").fill("6");
  for (const choice of ["Продающий", "Лаймовая", "Gemini 4"]) await page.byButton(choice).click();
  await page.byButton("Сделать презентацию").click();
  await page.byText("6 слайдов · с заметками докладчика").waitFor();
  expect((await standin.waitFor("POST /api/tools/slides")).json).toEqual(order);

  const saved = await saveWith(page, page.byButton("Сохранить .pptx"), "coffee.pptx");
  expect(readFileSync(saved).toString("base64")).toBe(presentationFor(order).file);
});

test("a problem is solved from photos, explained, copied, checked and found again", async ({
  page,
  standin,
  desktop,
}) => {
  async function drawn(name: string, ...steps: string[]): Promise<string> {
    await desktop.session.run("convert", ...steps, desktop.path(name));
    return desktop.path(name);
  }
  /** The size of each photo in a request, and the colour of its top left corner. */
  async function photosOf(request: number): Promise<string[]> {
    const { images } = (await standin.waitFor("POST /api/tools/solve", request)).json as { images: string[] };
    const paths = images.map((url, index) =>
      desktop.writeFile(`sent-${index}`, Buffer.from(url.split(",")[1] ?? "", "base64")),
    );
    const format = "%m %wx%h %[fx:round(p{5,5}.g)]\n";
    return (await desktop.session.run("identify", "-format", format, ...paths)).trim().split("\n");
  }

  // As a phone held upright stores it: lying on its side, with a note to turn it. Its black half ends up at the bottom.
  const lying = readFileSync(await drawn("lying.jpg", "-size", "2000x3000", "xc:white", "xc:black", "+append"));
  const turnRight = Buffer.from("ffe100224578696600004d4d002a00000008000101120003000000010006000000000000", "hex");
  const phonePhoto = desktop.writeFile(
    "phone.jpg",
    Buffer.concat([lying.subarray(0, 2), turnRight, lying.subarray(2)]),
  );

  await openTool(page, "Задача по фото");
  await page.byButton("Фото задачи").click();
  await desktop.dialogs.choose(phonePhoto);
  await page.byLabel("Фото 1").waitFor();
  await page.bySelector(".sv-drop").dropFiles(await drawn("black.webp", "-size", "1200x900", "xc:black"));
  await page.byLabel("Фото 2").waitFor();
  await desktop.clipboard.writePicture(readFileSync(await drawn("clear.png", "-size", "300x200", "xc:none")));
  await page.press("ctrl+v");
  await page.byLabel("Фото 3").waitFor();

  await page.byButton("Решить").click();
  const result = page.bySelector(".sv-res");
  await result.bySelector(".sv-sol .katex-display").waitFor();
  expect(await photosOf(1)).toEqual(["JPEG 1200x1600 1", "JPEG 1200x900 0", "JPEG 300x200 1"]);
  await result.byButton("Объясни проще").click();
  await result.byText("Проще").waitFor();
  await result.byButton("Копировать").click();
  await expect.poll(() => desktop.clipboard.read()).toMatch(/^\*\*Шаг 1.*\n\nОтвет: \$x = 2\$ или \$x = 3\$$/s);

  await result.byButton("Проверить моё решение").click();
  await page.byLabel(/^Комментарий/).click();
  await desktop.clipboard.writePicture(picture());
  await page.press("ctrl+v");
  await page.byLabel("Фото 1").waitFor();
  await page.byButton("Проверить").click();
  await result.byText("Проверка решения").waitFor();
  const [, simpler, check] = standin.received("POST /api/tools/solve").map(({ json }) => json as { runId: string });
  expect(check).toMatchObject({ action: "check", runId: simpler?.runId });

  await page.bySelector(".subnav").byButton("Документы").click();
  await result.waitForGone();
  await page.bySelector(".subnav").byButton("Задача по фото").click();
  const recent = page.bySelector(".sv-recent");
  await recent.byButton(/Математика · ответ: x = 2 или x = 3/).click();
  await result.byText("Проще").waitFor();
  await recent.byButton(/Проверка · ответ/).click();
  await result.byText("Проверка решения").waitFor();
});
