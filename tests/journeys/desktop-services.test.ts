import { readFileSync, statSync } from "node:fs";
import config from "#config/app.json" with { type: "json" };
import { type Desktop, expect, test, until } from "./harness/index.ts";
import { transfer } from "./harness/transfer.ts";

const ENTRY = ["service", config.identifier, "account", "session"];

async function storeInKeychain({ session }: Desktop, token: string): Promise<void> {
  session.start("gnome-keyring-daemon", ["--foreground", "--unlock", "--components=secrets"]).endInput("password");
  await until("the keychain to take the token", async () => {
    const tool = session.start("secret-tool", ["store", "--label=Тевло", ...ENTRY]);
    tool.endInput(token);
    return (await tool.exited()) === 0;
  });
}

test("an earlier version's token moves from the keychain into the file", async ({ app, desktop, standin }) => {
  const { token } = standin.signIn();
  const inKeychain = () => desktop.session.run("secret-tool", "lookup", ...ENTRY).catch(() => null);
  await storeInKeychain(desktop, token);
  expect(await inKeychain()).toBe(token);

  const page = await app.launch();
  await page.bySelector("nav.rail").waitFor();

  expect((await standin.waitFor("GET /api/me")).headers.authorization).toBe(`Bearer ${token}`);
  expect(readFileSync(app.dataPath("session"), "utf8")).toBe(token);
  expect(statSync(app.dataPath("session")).mode & 0o777).toBe(0o600);
  await expect.poll(inKeychain).toBeNull();
  expect(app.log).not.toContain(token);
});

test("a service with an untrusted certificate is sent nothing", async ({ app, desktop, standin }) => {
  const { token } = app.signIn();
  delete app.env.QORN_STANDIN_CERT;
  const page = await app.launch();

  const download = { url: "/api/me", token, name: "a" };
  await expect((await transfer(page, "download_open", download))()).rejects.toThrow("Нет связи с сервером");
  const upload = { url: "/api/upload", token, path: app.dataPath("session"), id: "up" };
  await expect((await transfer(page, "upload_file", upload))()).rejects.toThrow("загрузка прервалась");
  const health = `${standin.service.origin}/api/health`;
  await expect(page.evaluate(async (url) => void (await fetch(url, { mode: "no-cors" })), health)).rejects.toThrow();

  expect(standin.received()).toEqual([]);
  expect(desktop.opened()).toEqual([]);
  expect(readFileSync(app.dataPath("session"), "utf8")).toBe(token);
});

test("the desktop starts the application hidden at login, and hands it its links", async ({ app, page, desktop }) => {
  const { session } = desktop;
  const atLogin = desktop.path(".config/autostart", `${config.identifier}.desktop`);
  await page.invoke("plugin:autostart|enable");
  await session.run("desktop-file-validate", atLogin);
  await app.quit();

  session.start("gio", ["launch", atLogin], app.env);
  const hidden = await app.attach();
  expect(await hidden.invoke("plugin:autostart|is_enabled")).toBe(true);
  expect(await desktop.windowTitles()).toEqual([]);

  const links = await hidden.listen("auth-callback");
  await session.run("gio", "open", "qorn://auth?code=a&state=b");
  await desktop.window(config.name);
  await expect.poll(links).toEqual([expect.stringMatching(/^qorn:\/\/auth\/?\?code=a&state=b$/)]);

  await hidden.invoke("plugin:autostart|disable");
  expect(await hidden.invoke("plugin:autostart|is_enabled")).toBe(false);
});

test("the launcher's badge comes and goes", async ({ page, desktop }) => {
  await page.bySelector("nav.rail").waitFor();
  for (const count of [3, 0]) {
    await page.invoke("set_work_progress", { count });
    await expect.poll(() => desktop.badge()).toBe(count);
  }
});
