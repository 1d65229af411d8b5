import { heroesOf } from "../../standin/heroes.ts";
import { picture } from "../../standin/samples/index.ts";
import { expect, test } from "./harness/index.ts";

test("a hero is made from a photo, given a voice, drawn in a picture, edited and deleted", async ({
  page,
  standin,
  desktop,
}) => {
  const { rows } = heroesOf(standin.service);
  const photo = picture({ seed: "Аня" });
  await page.byButton("Герои").click();
  await page.byButton("Создать героя").click();
  await page.byLabel("Например, Аня").type("Аня");
  await page.byButton("Добавить").click();
  await desktop.dialogs.choose(desktop.writeFile("Аня у моря.png", photo));
  await page.bySelector(".hero-photos img").waitFor();
  await page.byButton("Нарисовать героя · 12 кредитов").click();
  await page.byLabel("Как выглядит").fill("рыжая девушка");
  await page.bySelector(".hero-editor select").select("Adeline - женский, разговорный");
  await page.byLabel("Послушать образец").click();
  await page.byLabel("Остановить образец").waitFor();
  await page.byButton("Сохранить героя").click();
  await page.byText("Герой «Аня» сохранён").waitFor();

  const [hero] = rows.all();
  expect(hero).toMatchObject({ refs: [hero?.sheet, expect.any(String)], voice: { model: expect.any(String) } });
  expect(await standin.bytesAt(hero?.refs[1] ?? "")).toEqual(photo);

  await page.bySelector(".hero-card").byButton("Картинка").click();
  await page.byText(/Референсы: 2 из 4/).waitFor();
  await page.byButton("Герой").click();
  await page.bySelector(".hero-menu .on", "Аня").click();
  await page.byButton(/^Создать/).click();
  await page.bySelector(".st-tile img").waitFor();
  expect(standin.received("POST /api/chat")[0]?.json).toMatchObject({
    models: ["nano-banana-2-lite"],
    content: "«Аня» - тот же герой, что на фото-референсах: рыжая девушка.",
    attachments: hero?.refs.map((url) => ({ url })),
  });

  await page.byButton("Герои").click();
  await page.bySelector(".hero-card").byButton("Ролик").click();
  await page.bySelector(".vt-cast-entry.on", "Аня").waitFor();

  await page.byButton("Герои").click();
  await page.byLabel("Изменить").click();
  await page.byLabel("Например, Аня").fill("Анна");
  await page.byButton("Сохранить").click();
  await page.byLabel("Открыть героя Анна").click();
  await page.byButton("Удалить").click();
  await desktop.dialogs.accept();
  await page.byText("Пока ни одного героя").waitFor();
  expect(rows.all()).toEqual([]);
});
