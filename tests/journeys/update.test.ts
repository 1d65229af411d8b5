import { execFile } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { promisify } from "node:util";
import config from "#config/app.json" with { type: "json" };
import { releasesOf } from "../../standin/updates.ts";
import { type App, type Desktop, expect, type Standin, test } from "./harness/index.ts";
import { readProcFile } from "./harness/processes.ts";
import { inProject } from "./harness/project.ts";
import { openSettings } from "./support/settings.ts";

const NEXT_VERSION = config.version.replace(/^(\d+\.\d+\.)(\d+).*/, (_, start, patch) => start + (Number(patch) + 1));

const run = promisify(execFile);

/** Installs this version from its package, and gives the package of the next, which the feed then offers. */
async function publishNextVersion(app: App, desktop: Desktop, standin: Standin): Promise<string> {
  const { secretKey, folder } = releasesOf(standin.service);
  const pack = (...args: string[]) => run(inProject("scripts/package"), [secretKey, ...args]);
  const home = desktop.path("Мои программы");
  const [{ stdout }] = await Promise.all([
    pack(folder, inProject("build/dev/next", config.package), NEXT_VERSION),
    pack(home, app.executable, config.version),
  ]);
  app.executable = join(home, config.package, config.package);
  return stdout.trim();
}

test("an update is put off, cancelled, refused when tampered with, and then installed", async ({
  app,
  desktop,
  standin,
}) => {
  const archive = await publishNextVersion(app, desktop, standin);
  const sound = readFileSync(archive);
  const old = readFileSync(app.executable);
  app.signIn();
  const page = await app.launch("--kept");

  const banner = page.bySelector(".upd", `Доступна версия ${NEXT_VERSION}`);
  await banner.byLabel("Напомнить позже").click();
  await banner.waitForGone();
  const settings = await openSettings(page, "Приложение");
  await settings.byButton("Проверить обновления").click();
  await settings.byText(`Доступна версия ${NEXT_VERSION} - кнопка «Обновить» внизу справа`).waitFor();
  await settings.byLabel("Закрыть").click();

  standin.script("GET /releases/*", { hold: { afterBytes: sound.length >> 1 } });
  await banner.byButton("Обновить").click();
  await banner.byText(/^Скачиваем… [1-5]\d%$/).waitFor();
  await banner.byButton("Отменить").click();
  await expect.poll(() => standin.received("GET /releases/*")[0]?.aborted).toBe(true);

  writeFileSync(
    archive,
    sound.map((byte, at) => (at === 1000 ? byte ^ 1 : byte)),
  );
  await banner.byButton("Обновить").click();
  await banner.byText(/^Не получилось обновиться: подпись обновления не прошла проверку/).waitFor();
  expect(readFileSync(app.executable).equals(old)).toBe(true);

  writeFileSync(archive, sound);
  await banner.byButton("Ещё раз").click();
  await standin.waitFor(`GET /api/app/desktop/linux/x86_64/${NEXT_VERSION}`);
  await app.attach();
  expect(readProcFile(app.process.pid ?? 0, "cmdline")).toBe(`${app.executable}\0--kept\0`);
  await openSettings(page, "Приложение");
  await settings.byText(new RegExp(`^Тевло для Linux · версия ${NEXT_VERSION} ·`)).waitFor();
  await settings.byButton("Проверить обновления").click();
  await settings.byText("Установлена последняя версия").waitFor();
  expect(await app.launchAgain()).toBe(0);
});

test("run for an administrator, the executable installs only what is signed", async ({ app, desktop, standin }) => {
  const archive = await publishNextVersion(app, desktop, standin);
  const old = readFileSync(app.executable);
  function install(bytes: Buffer) {
    const args = ["--install-update", readFileSync(`${archive}.sig`, "utf8")];
    const running = run(app.executable, args, { env: standin.environment });
    running.child.stdin?.end(bytes);
    return running;
  }

  await expect(install(readFileSync(archive).subarray(1))).rejects.toMatchObject({
    stdout: "The signature verification failed\n",
  });
  expect(readFileSync(app.executable).equals(old)).toBe(true);
  await install(readFileSync(archive));
  const next = join(releasesOf(standin.service).folder, config.package, config.package);
  expect(readFileSync(app.executable).equals(readFileSync(next))).toBe(true);
});
