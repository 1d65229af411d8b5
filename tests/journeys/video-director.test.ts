import { heroesOf, ownVoicesOf } from "../../standin/heroes.ts";
import { clip, picture, wav } from "../../standin/samples/index.ts";
import { filmsOf } from "../../standin/video/director/film.ts";
import { expect, Key, test } from "./harness/index.ts";
import { openTab, saved } from "./support/video.ts";

test("a film with a new hero and an own voice is written, shot, mended and saved", async ({
  page,
  standin,
  desktop,
}) => {
  const terms = { voices: [], minSec: 1, text: "Утро в городе", credits: 150 };
  standin.script("GET /api/tools/director/voice", { reply: { json: terms } });
  await openTab(page, "Режиссёр");
  await page.byButton("Новый герой").click();
  await page.byLabel("Имя героя").type("Аня");
  await page.byButton("Фото или видео").click();
  await desktop.dialogs.choose(desktop.writeFile("Аня.png", picture()));
  await page.bySelector(".vt-cast-photo img").waitFor();
  await page.byButton("Сохранить героя").click();
  await page.bySelector(".vt-cast-entry.on", "Аня").waitFor();
  await page.byText("Без героев").click();

  await page.byButton("Мой голос").click();
  await page.byLabel("Название голоса").type("Мой баритон");
  await page.bySelector(".vt-rec").byButton("Записать с микрофона").click();
  await page.byButton("Стоп").waitFor();
  await desktop.speak(wav({ seconds: 2 }));
  await page.byButton("Стоп").click();
  await page.bySelector(".ap-play").click();
  const player = page.bySelector(".ap");
  await expect.poll(() => player.evaluate((box) => box.querySelector("audio")?.played.length)).toBeGreaterThan(0);
  await page.byButton("Создать голос · 150 кредитов").click();
  await page.bySelector(".vt-voice.on", "Мой баритон").waitFor();
  const [voice] = ownVoicesOf(standin.service).all();
  const sample = await standin.bytesAt(voice?.sample ?? "");
  expect(sample.toString("latin1", 0, 4)).toBe("RIFF");
  expect(sample.subarray(44).some((byte) => byte !== 0)).toBe(true);

  await page.byLabel("Идея ролика").type("@Аня открывает кофейню");
  await page.byButton("Написать сценарий").click();
  const scene = (index: number) => page.bySelector(".vt-scene").nth(index);
  await scene(1).byLabel("без голоса").fill("Сломайся, голос");
  await scene(2).byLabel("Кадр для видеомодели").fill("Сломайся, кадр");
  const finish = standin.hold("director.render");
  await page.byButton("Снять ролик").click();
  await page.bySelector(".vt-dots [title='Сцена 3: не снялась']").waitFor();
  finish();

  await page.byText(/^1 сцена не снялась/).waitFor();
  await page.byButton("Переозвучить сцену 2 - 3 кредита").click();
  await page.byText("В сцене 2 нет голоса").waitForGone();
  const failed = page.bySelector(".vt-shot", "Не снялась");
  await failed.byButton(/^Переснять · от/).click();
  await failed.byLabel("Кадр для видеомодели").fill("Чашка крупным планом");
  await failed.byButton("Переснять").click();
  await page.bySelector(".vt-shot[data-state=done]", "Чашка крупным планом").waitFor();

  const [film] = filmsOf(standin.service).rows.all();
  expect(film?.opts).toMatchObject({ cast: [{ name: "Аня" }], myVoice: voice?.id });
  expect(film?.result).toMatchObject({ noVoice: [], partial: 0 });
  expect(await saved(page, page.byButton("Сохранить ролик"), "film.mp4")).toEqual(clip("tall"));
});

test("an episode of a new series is shot in the director, and outlives the series", async ({
  page,
  standin,
  desktop,
}) => {
  const { service, user } = standin;
  for (const name of ["Аня", "Барсик"]) {
    heroesOf(service).add(user.account, { name, refs: [service.files.add("hero.png", picture({ seed: name })).url] });
  }
  await openTab(page, "Сериалы");
  await page.byButton(/^Кот-детектив/).click();
  await page.byButton("Аня").click();
  await page.byButton("Барсик").click();
  await page.byButton("3").click();
  await page.byButton("Придумать сериал").click();

  const episode = page.bySelector(".ser-episode").nth(0);
  await episode.bySelector(".ser-synopsis").click();
  await episode.bySelector("textarea").type("Передумал", Key.ESCAPE);
  await episode.bySelector(".ser-synopsis").click();
  await episode.bySelector("textarea").fill("Из кофейни пропали все ложки");
  await episode.byButton("Снять серию").click();
  await page.byText("Сценарий и раскадровка").waitFor();
  expect(await page.byLabel("Идея ролика").value()).toBe("Из кофейни пропали все ложки");
  expect(standin.received("PATCH /api/tools/series/*")).toHaveLength(1);
  await expect.poll(() => page.bySelector(".vt-cast-entry.on b").texts()).toEqual(["Барсик", "Аня"]);

  const finish = standin.hold("director.render");
  await page.byButton("Снять ролик").click();
  await page.byButton("Отменить и вернуть кредиты").waitFor();
  await page.bySelector(".vh-tabs").byButton("Сериалы").click();
  await page.bySelector(".ser-card", "3 серии · снято 0 · Аня, Барсик").click();
  await episode.byText(/^снимается/).waitFor();
  finish();
  await episode.byText("готово").waitFor();

  // The press also closes this editor, which must not move the button from under it.
  await page.bySelector(".ser-synopsis").nth(0).click();
  await page.byLabel("Содержание серии").fill("Ложки нашлись");
  await page.byButton("Ещё 5 серий").click();
  await page.bySelector(".ser-synopsis", "Ложки нашлись").waitFor();
  await page.byText(/^Серия 8\./).waitFor();
  await page.byButton("Удалить сериал").click();
  await desktop.dialogs.accept();
  await page.byButton("Придумать сериал").waitFor();
  await page.bySelector(".vh-tabs").byButton("Мои видео").click();
  await page.byText("Серия 1. Странная находка").waitFor();
});
