import { readFileSync } from "node:fs";
import { chatsOf } from "../../standin/chat/index.ts";
import { listInLibrary } from "../../standin/library.ts";
import { picture } from "../../standin/samples/index.ts";
import { expect, Key, test } from "./harness/index.ts";
import { olderPictures } from "./support/library.ts";

const PROMPT = "Маяк на закате";

/** Runs in the page: a picture's size, and how light it is at some points given as fractions of its sides. */
async function inspect(url: string, points: Record<string, number[]>) {
  const image = Object.assign(new Image(), { src: url });
  await image.decode();
  const { width, height } = image;
  const context = Object.assign(document.createElement("canvas"), { width, height }).getContext("2d");
  context?.drawImage(image, 0, 0);
  const lightAt = ([x = 0, y = 0]: number[]) => context?.getImageData(x * width, y * height, 1, 1).data[0];
  return { width, height, ...Object.fromEntries(Object.entries(points).map(([name, at]) => [name, lightAt(at)])) };
}

test("pictures are generated, retouched through a mask, saved and found again", async ({
  page,
  app,
  standin,
  desktop,
}) => {
  await page.byButton("Студия").click();
  await page.byText("Что нарисуем?").waitFor();
  await page.byLabel("Промпт").type(PROMPT);
  await page.byButton("16:9").click();
  await page.byButton("×2").click();
  const finish = standin.hold("media.generate");
  await page.byButton("Создать 16 кр.").click();
  await expect.poll(() => page.bySelector(".st-tile", "Рисую…").count()).toBe(2);
  await standin.waitFor("GET /api/messages/*");
  finish();
  await expect.poll(() => page.bySelector(".st-tile img").count()).toBe(2);
  await page.byText("2 584 кр.").waitFor();

  await page.bySelector("button.st-tile").nth(1).click();
  await page.bySelector(".st-viewer").byButton("Заменить фрагмент").click();
  const { x, y, width, height } = await page.bySelector(".mask-photo canvas").box();
  const at = (across: number, down: number) => ({ x: x + width * across, y: y + height * down });
  await desktop.mouse.drag(at(0.2, 0.5), at(0.6, 0.5));
  await desktop.mouse.click(at(0.8, 0.2));
  await desktop.mouse.click(at(0.8, 0.8));
  await desktop.mouse.click(await page.byButton("Отменить").centre());
  await desktop.mouse.click(await page.byButton("Ластик").centre());
  await desktop.mouse.click(at(0.3, 0.5));
  await desktop.mouse.click(await page.byButton("Готово").centre());
  await page.byText("область выделена").waitFor();
  await page.byLabel("Промпт").fill("Парусник");
  await page.press("ctrl+Return");
  await expect.poll(() => page.bySelector(".st-tile img").count()).toBe(3);

  const [, , question, answer] = chatsOf(standin.service).messages.all();
  const points = { stroke: [0.5, 0.5], erased: [0.3, 0.5], dot: [0.8, 0.2], undone: [0.8, 0.8] };
  const mask = await page.evaluate(inspect, String(question?.params?.mask), points);
  expect(mask).toEqual({ width: 640, height: 360, stroke: 0, erased: 255, dot: 0, undone: 255 });

  await page.bySelector("button.st-tile").nth(0).click();
  await page.byButton("Сохранить как…").click();
  const saved = desktop.path("saved.png");
  await desktop.dialogs.choose(saved);
  await page.byText("Сохранено").waitFor();
  expect(readFileSync(saved)).toEqual(await standin.bytesAt(answer?.media[0]?.url ?? ""));

  const restarted = await app.restart();
  await restarted.byButton("Студия").click();
  await restarted.byButton("Новая сессия").click();
  await restarted.bySelector(".st-hero").waitFor();
  await restarted.byButton("История").click();
  await restarted.bySelector(".st-sessions button", PROMPT).click();
  await expect.poll(() => restarted.bySelector(".st-tile img").count()).toBe(3);

  const older = olderPictures(standin.service, 30);
  listInLibrary(standin.service, () => older);
  await restarted.byButton("Медиатека").click();
  const cards = restarted.bySelector(".media-card");
  await expect.poll(() => cards.count()).toBe(24);
  await expect
    .poll(() =>
      cards
        .nth(0)
        .bySelector("img")
        .evaluate((image) => (image as HTMLImageElement).naturalWidth),
    )
    .toBe(640);
  await restarted.byButton("Показать ещё").click();
  await expect.poll(() => cards.count()).toBe(33);
  expect(await restarted.byButton("Показать ещё").count()).toBe(0);
  await cards.nth(0).byLabel("Открыть чат").click();
  await expect.poll(() => restarted.bySelector(".st-tile img").count()).toBe(3);
});

test("a dropped and a pasted picture are each uploaded once", async ({ page, standin, desktop }) => {
  await page.byButton("Студия").click();
  await page.byLabel("Промпт").dropFiles(desktop.writeFile("cat.png", picture({ seed: "cat" })));
  await page.byText(/Референсы: 1 из 4/).waitFor();

  await desktop.clipboard.writePicture(picture({ seed: "dog" }));
  await page.byLabel("Промпт").click();
  await page.press("ctrl+v");
  await page.byText(/Референсы: 2 из 4/).waitFor();
  expect(standin.received("POST /api/upload")).toHaveLength(2);
  expect(await page.byLabel("Промпт").value()).toBe("");
});

test("a picture goes on to the video tool, and from the library to the disk and a new chat", async ({
  page,
  standin,
  desktop,
}) => {
  await page.byButton("Студия").click();
  await page.byLabel("Промпт").type(PROMPT);
  await page.press("ctrl+Return");
  await page.bySelector("button.st-tile").click();
  const url = chatsOf(standin.service).messages.all()[1]?.media[0]?.url ?? "";
  await page.bySelector(".st-viewer button", "Оживить в видео").click();
  await page.bySelector(`.st-video .st-panel img[src$="${url}"]`).waitFor();

  await page.byButton("Медиатека").click();
  const card = page.bySelector(".media-card");
  await card.byLabel("Сохранить как…").click();
  const saved = desktop.path("saved.png");
  await desktop.dialogs.choose(saved);
  await page.byText("Сохранено").waitFor();
  expect(readFileSync(saved)).toEqual(standin.bytesAt(url));

  await card.byLabel("В новый запрос").click();
  await page.byLabel("Спросите что угодно").type("Что здесь?", Key.ENTER);
  expect((await standin.waitFor("POST /api/chat", 2)).json).toMatchObject({ attachments: [{ url }] });
});
