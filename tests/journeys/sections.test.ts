import { expect, test } from "./harness/index.ts";

/** Each section of the rail with its tabs. The code workspace comes last, since it hides the rail. */
const SECTIONS: Record<string, string[]> = {
  Студия: ["Музыка", "Озвучка", "Картинки"],
  Видео: [],
  Сайты: [],
  Герои: [],
  Медиатека: [],
  Проекты: ["Заметки", "Задачи", "Проекты"],
  Ещё: ["Шаблоны", "Расшифровка", "Задача по фото", "Документы", "Арена", "Слайды", "Трек под ключ", "Ассистенты"],
  Чат: [],
};

test("every section of a new account opens without a crash", async ({ app, page }) => {
  for (const [section, tabs] of Object.entries(SECTIONS)) {
    await page.bySelector("nav.rail .ri", section).click();
    await page.bySelector("nav.rail .ri.on", section).waitFor();
    for (const tab of tabs) {
      await page.bySelector(".subnav [role=tab]", tab).click();
      await page.bySelector(".subnav [aria-selected=true]", tab).waitFor();
    }
  }
  await page.bySelector("nav.rail .ri", "Код").click();
  await page.bySelector(".main-code > *").waitFor();
  expect(app.log).not.toMatch(/\[crash|CRITICAL/);
});
