import { readFileSync } from "node:fs";
import { chatsOf } from "../../standin/chat/index.ts";
import { wav } from "../../standin/samples/index.ts";
import { expect, type Locator, type Page, type Standin, test } from "./harness/index.ts";

async function openTool(page: Page, section: string, tool: string) {
  await page.bySelector("nav.rail").byButton(section).click();
  await page.bySelector("header.bar button", tool).click();
}

const resultsOf = (standin: Standin) =>
  chatsOf(standin.service)
    .messages.all()
    .flatMap(({ media }) => media);

const requestOf = async (standin: Standin, number: number) => (await standin.waitFor("POST /api/chat", number)).json;

async function expectToSave(page: Page, button: Locator, name: string, bytes: Buffer) {
  await button.click();
  const path = page.desktop.path(name);
  await page.desktop.dialogs.choose(path);
  await expect.poll(() => readFileSync(path).equals(bytes)).toBe(true);
}

async function expectToPlay(player: Locator) {
  await player.bySelector(".ap-wave:not(.estimated)").waitFor();
  await player.byLabel("Слушать").click();
  await player.byText(/^0:0[1-9] \//).waitFor();
}

test("a text is voiced, played, saved and taken back into the editor", async ({ page, standin }) => {
  await openTool(page, "Студия", "Озвучка");
  await page.byText("Что озвучим?").waitFor();
  await page.byLabel("Пример голоса Puck").click();
  await page.byLabel("Остановить пример голоса Puck").click();
  await page.byLabel("Пример голоса Puck").waitFor();

  const editor = page.byLabel("Текст для озвучки");
  await editor.type("Жил-был кот");
  await page.bySelector(".vo-pick", "Puck").click();
  await page.byLabel("Как читать").type("шёпотом");
  await page.press("ctrl+Return");
  const player = page.bySelector(".vo-row .ap");
  await expectToPlay(player);
  const spoken = standin.bytesAt(resultsOf(standin)[0]?.url ?? "");
  await expectToSave(page, player.byLabel("Сохранить как…"), "cat.wav", spoken);

  await editor.fill("Другой текст");
  await page.bySelector(".st-strip button", "MiniMax").click();
  await player.byButton("В редактор").click();
  await page.bySelector(".vo-voice.on", "Puck").waitFor();
  expect([await editor.value(), await page.byLabel("Как читать").value()]).toEqual(["Жил-был кот", "шёпотом"]);
});

test("a song is written and worked on, an own track is extended, and a failure is tried again", async ({
  page,
  standin,
  desktop,
}) => {
  const rows = page.bySelector(".st-track");
  const expectPlayers = (count: number) => expect.poll(() => page.bySelector(".ap").count()).toBe(count);

  await openTool(page, "Студия", "Музыка");
  await page.byLabel("О чём песня").type("Песня о море");
  await page.byButton("Свой текст").click();
  await page.byButton("Написать текст").click();
  await expect.poll(() => page.byLabel("Текст песни").value()).toContain("[Припев]");
  await page.byButton("Подобрать").click();
  await expect.poll(() => page.byLabel("Стиль музыки").value()).toContain("инди-поп");
  await page.bySelector(".st-cta button").click();
  await expectPlayers(2);
  await rows.nth(1).byButton("Текст").click();
  await page.bySelector(".st-lyrics", "Песня о море").waitFor();

  await rows.nth(1).byButton("Ещё").click();
  await page.bySelector(".st-act", "WAV").click();
  await rows.nth(0).byButton("WAV").waitFor();
  await page.bySelector(".st-act", "Кавер").click();
  await page.byLabel("Новый стиль").fill("джаз");
  await page.bySelector(".st-sheet").byButton("Кавер").click();
  await expectPlayers(5);
  expect(await requestOf(standin, 3)).toMatchObject({ media: { style: "джаз", action: { type: "cover", idx: 1 } } });

  await page.byButton("Свой трек").click();
  await page.bySelector(".st-drop").click();
  await desktop.dialogs.choose(desktop.writeFile("demo.wav", wav()));
  await page.bySelector(".st-own", "demo.wav").waitFor();
  await page.byButton("Продолжить").click();
  await page.byLabel("Описание (необязательно)").fill("Сломайся один раз");
  await page.press("ctrl+Return");
  await rows.nth(0).byText("Кредиты не списаны").waitFor();
  await page.byButton("Повторить").click();
  await expectPlayers(7);
  expect(await requestOf(standin, 5)).toMatchObject({
    attachments: [{ name: "demo.wav" }],
    media: { input: "extend" },
  });
});

test("an idea becomes a song, a cover and a clip in one chat", async ({ page, standin }) => {
  await openTool(page, "Ещё", "Трек под ключ");
  await page.byLabel("Идея").type("Лето на море, женский вокал");
  await page.byButton("Написать текст").click();
  await expect.poll(() => page.byLabel("Название").value()).toBe("Лето на море");
  await page.byButton("Создать трек").click();
  await page.bySelector(".chain-track").nth(1).bySelector(".ap-head").click();
  await page.bySelector(".chain-track.on").byLabel("Вариант 2").waitFor();
  await page.byButton("Нарисовать обложку").click();
  await page.byButton("Другая обложка").waitFor();
  await page.byButton("Снять клип").click();
  await page.byButton("Другой клип").waitFor();

  const [, track, cover, clip] = resultsOf(standin);
  expect(await requestOf(standin, 3)).toMatchObject({ attachments: [{ url: cover?.url }] });
  for (const [label, item] of Object.entries({ "Трек MP3": track, Обложка: cover, "Клип MP4": clip })) {
    await expectToSave(page, page.byButton(label), `saved-${item?.type}`, standin.bytesAt(item?.url ?? ""));
  }

  const chats = chatsOf(standin.service).rows.all();
  expect(chats).toHaveLength(1);
  await page.byButton("Всё в одном чате").click();
  await standin.waitFor(`GET /api/chats/${chats[0]?.id}`);
  await page.bySelector(".ri.on", "Видео").waitFor();
  const shown = () => Promise.all([".ap", "img", "video"].map((part) => page.bySelector(`.vs-card ${part}`).count()));
  await expect.poll(shown).toEqual([2, 1, 1]);
  await expectToPlay(page.bySelector(".vs-card .ap").nth(1));
});

test("a song that finishes while the user is away is announced and found in the library", async ({
  page,
  standin,
  desktop,
}) => {
  await openTool(page, "Студия", "Музыка");
  await page.byButton("Русский рок-баллада о доме").click();
  const finish = standin.hold("media.generate");
  await page.bySelector(".st-cta button").click();
  await page.byText("Пишу трек…").waitFor();

  await desktop.neighbours.openTextField();
  await expect.poll(() => page.evaluate(() => document.hasFocus())).toBe(false);
  await page.bySelector(".ri-badge", "1").waitFor();
  await expect.poll(() => desktop.badge()).toBe(1);

  finish();
  await desktop.notifications.waitFor("Песня готова");
  await expect.poll(() => desktop.badge()).toBe(0);
  await desktop.notifications.click("Песня готова");
  await page.bySelector(".ri.on", "Медиатека").waitFor();

  const player = page.bySelector(".ap").nth(0);
  await expectToPlay(player);
  // The two variants are of one age, so either may come first.
  const source = await player.evaluate((element) => element.querySelector("audio")?.src);
  const song = standin.bytesAt(resultsOf(standin).find(({ url }) => source?.endsWith(url))?.url ?? "");
  await expectToSave(page, player.byButton("Сохранить как…"), "song.mp3", song);
});
