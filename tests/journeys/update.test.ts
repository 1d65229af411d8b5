import { execFile } from "node:child_process";
import { chmodSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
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
  app.foreseeWarnings(/^\[ui\] update install failed: The signature verification failed$/);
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

test("a folder that cannot be written takes an administrator, who verifies the package again", async ({
  app,
  desktop,
  standin,
}) => {
  await publishNextVersion(app, desktop, standin);
  app.foreseeWarnings(
    /^\[ui\] update install failed: (The signature verification failed|Permission denied: Authentication failed)/,
  );
  const installed = app.executable;
  const old = readFileSync(installed);
  const script = (name: string, text: string) => desktop.writeFile(`tools/${name}`, `#!/bin/sh\n${text}\n`, 0o755);
  // Our pkexec grants the rights by making the folder writable while the program runs.
  const grantRights = (input: string) =>
    script("pkexec", `shift; chmod u+w "\${1%/*}"; ${input} | "$@"; status=$?; chmod u-w "\${1%/*}"; exit $status`);
  chmodSync(dirname(installed), 0o555);
  // Root may write anywhere until it gives that power up.
  if (process.getuid?.() === 0)
    app.executable = script("unprivileged", `exec setpriv --bounding-set -dac_override "${installed}"`);
  app.env.PATH = `${desktop.path("tools")}:${desktop.session.env.PATH}`;
  script("pkexec", "exit 126");
  const banner = (await app.launch()).bySelector(".upd");

  await banner.byButton("Обновить").click();
  await banner.byText(/нет прав на замену приложения/).waitFor();

  grantRights("tail --bytes=+2");
  await banner.byButton("Ещё раз").click();
  await banner.byText(/подпись обновления не прошла проверку/).waitFor();
  expect(readFileSync(installed).equals(old)).toBe(true);

  grantRights("cat");
  await banner.byButton("Ещё раз").click();
  await standin.waitFor(`GET /api/app/desktop/linux/x86_64/${NEXT_VERSION}`);
  // So that the desktop can be removed.
  chmodSync(dirname(installed), 0o755);
});
