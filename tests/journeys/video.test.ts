import { chatsOf } from "../../standin/chat/index.ts";
import { clip, picture } from "../../standin/samples/index.ts";
import { allJobs } from "../../standin/video/jobs.ts";
import { expect, Key, test } from "./harness/index.ts";
import { openTab, saved } from "./support/video.ts";

const MIB = 1024 * 1024;

/** Runs in the page. The middle of the sample clip's left edge is plain red at first; at the end a green band crosses it. */
async function inspectFrame(url: string) {
  const image = Object.assign(new Image(), { src: url });
  await image.decode();
  const { width, height } = image;
  const context = Object.assign(document.createElement("canvas"), { width, height }).getContext("2d");
  context?.drawImage(image, 0, 0);
  const edge = context?.getImageData(2, height / 3, 1, height / 3).data ?? [];
  return { width, height, hasBand: [...edge].some((value, at) => at % 4 === 1 && value > 128) };
}

test("a clip is shot from a frame, continued, found in the feed and saved", async ({ page, standin, desktop }) => {
  await openTab(page, "Создать");
  await page.byText("Какое видео снимем?").waitFor();
  await page.byButton("Кадры").click();
  await page.byButton(/Первый кадр/).click();
  await desktop.dialogs.choose(desktop.writeFile("Pictures/Холмы.png", picture()));
  await page.byLabel("Что происходит").type("Солнце садится");
  const finish = standin.hold("media.generate");
  await page.byButton("Создать 60 кр.").click();
  await page.byText(/^Снимаю видео…/).waitFor();
  await standin.waitFor("GET /api/messages/*");
  finish();
  const player = page.bySelector(".vs-card video");
  await expect.poll(() => player.evaluate((video) => (video as HTMLVideoElement).duration)).toBeCloseTo(5, 0);
  await player.evaluate((video) => (video as HTMLVideoElement).play());
  await expect.poll(() => player.evaluate((video) => (video as HTMLVideoElement).currentTime)).toBeGreaterThan(0);
  await player.evaluate((video) => (video as HTMLVideoElement).pause());

  await page.byButton("Снять продолжение").click();
  await expect.poll(() => page.byLabel("Что происходит").value()).toBe("");
  await page.byLabel("Что происходит").type("Наступает ночь");
  await page.press("ctrl+Return");
  await expect.poll(() => player.count()).toBe(2);

  const [, , question, answer] = chatsOf(standin.service).messages.all();
  expect(question?.params).toEqual({ aspect: "16:9", duration: 8, resolution: "720p", frames: "first" });
  const frame = standin.bytesAt(question?.attachments[0]?.url ?? "").toString("base64");
  const inspected = await page.evaluate(inspectFrame, `data:image/png;base64,${frame}`);
  expect(inspected).toEqual({ width: 320, height: 180, hasBand: true });

  await page.byButton("Мои видео").click();
  await expect.poll(() => page.bySelector(".vh-text > b").texts()).toEqual(["Наступает ночь", "Солнце садится"]);
  await page.byLabel("Смотреть: Наступает ночь").click();
  const dialog = page.bySelector(".vh-player");
  expect(await saved(page, dialog.byButton("Сохранить"), "ночь.mp4")).toEqual(
    standin.bytesAt(answer?.media[0]?.url ?? ""),
  );
  await dialog.byButton("В студии").click();
  await expect.poll(() => player.count()).toBe(2);
});

test("a brand style is set, and a long video is cut into clips", async ({ page, standin, desktop }) => {
  await openTab(page, "Фирменный стиль");
  const preview = page.bySelector(".vt-brand-preview img");
  const plain = await preview.attribute("src");
  await page.byButton("Загрузить PNG").click();
  await desktop.dialogs.choose(desktop.writeFile("Pictures/Знак.png", picture({ width: 64, height: 64 })));
  await page.byText(/нет прозрачного фона/).waitFor();
  await expect.poll(() => preview.attribute("src")).not.toBe(plain);
  const withLogo = await preview.attribute("src");
  await desktop.mouse.click(await page.bySelector(".vt-colour input").nth(1).centre());
  const chooser = await desktop.dialogs.current();
  const { x, y } = await chooser.geometry();
  await desktop.mouse.click({ x: x + 40, y: y + 40 });
  await desktop.dialogs.accept();
  await page.byLabel("Сбросить: Выделение").waitFor();
  await standin.waitFor("POST /api/tools/brand");
  await expect.poll(() => preview.attribute("src")).not.toBe(withLogo);

  await page.byButton("Нарезка").click();
  const source = desktop.writeFile("Videos/Подкаст.mp4", Buffer.alloc(300 * MIB));
  const zone = page.bySelector(".vt-drop");
  const resume = standin.script("POST /api/tools/video", { hold: true });
  await zone.dropFiles(source);
  await standin.waitFor("POST /api/tools/video");
  await page.byButton("Отменить загрузку").click();
  await zone.waitFor();
  resume();
  await zone.dropFiles(source);
  await page.byText("43 кредита").waitFor();
  await page.bySelector(".vt-card input[type=range]").type(Key.ARROW_LEFT, Key.ARROW_LEFT);
  await page.byText("31 кредит").waitFor();

  const finish = standin.hold("clips.last");
  await page.byButton("Сделать клипы").click();
  await page.byText("Готово 2 из 3").waitFor();
  finish();
  await page.byText("3 клипа готовы").waitFor();
  expect(await saved(page, page.byButton("Сохранить").nth(1), "клип.mp4")).toEqual(clip("tall"));
  expect((await saved(page, page.byButton("Сохранить все (zip)"), "клипы.zip")).includes(clip("tall"))).toBe(true);
  expect(allJobs(standin.service).all()).toHaveLength(1);

  await page.byButton("Мои видео").click();
  await page.bySelector(".vh-item", "3 клипа").byButton("Открыть").click();
  await page.byText("3 клипа готовы").waitFor();
  await page.byButton("Медиатека").click();
  const card = page.bySelector(".media-card").nth(0);
  const thumbnail = card.bySelector("video");
  await expect.poll(() => thumbnail.evaluate((video) => (video as HTMLVideoElement).duration)).toBeCloseTo(5, 0);
  await card.byLabel("Открыть задачу").click();
  await page.byText("3 клипа готовы").waitFor();
  await page.bySelector(".vh-tabs").byButton("Нарезка").click();
  await zone.waitFor();
});

test("a dubbing is cancelled, started again and outlives a restart", async ({ page, app, standin, desktop }) => {
  const source = desktop.writeFile("Videos/Интервью.mov", clip());
  async function startInGerman() {
    await page.bySelector(".vt-drop").click();
    await desktop.dialogs.choose(source);
    await page.bySelector("select").nth(0).select("Немецкий");
    await page.bySelector("select").nth(1).select("James - мужской, с хрипотцой");
    await page.byButton("Сделать дубляж").click();
    await page.byText("Перевожу").waitFor();
  }

  await openTab(page, "Дубляж");
  const stop = standin.hold("dub.translate");
  await startInGerman();
  await page.byButton("Отменить и вернуть кредиты").click();
  await page.byText("Останавливаю…").waitFor();
  stop();
  await page.byText("Задача отменена").waitFor();

  await page.byButton("Загрузить видео").click();
  const finish = standin.hold("dub.translate");
  await startInGerman();
  const restarted = await app.restart();
  await openTab(restarted, "Дубляж");
  await restarted.bySelector(".vt-hist-b", "Перевожу").waitFor();
  await restarted.bySelector(".vt-hist-b", "Перевожу").click();
  await restarted.bySelector(".vt-prog").waitFor();
  finish();
  await restarted.byText("Дубляж готов: Немецкий").waitFor();

  const save = (button: string, name: string) => saved(restarted, restarted.byButton(button), name);
  expect(await save("Сохранить видео", "дубляж.mp4")).toEqual(clip());
  expect(String(await save("Субтитры перевода .srt", "перевод.srt"))).toContain("Язык: de");
  expect(String(await save("Субтитры оригинала .srt", "оригинал.srt"))).toContain("Язык: оригинал");
});
