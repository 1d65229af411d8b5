import { randomBytes } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { basename, dirname } from "node:path";
import { expect, test } from "./harness/index.ts";
import { transfer } from "./harness/transfer.ts";

const MIB = 1024 * 1024;

test("a large file goes up, is cancelled, goes up again and comes back whole", async ({ page, desktop, standin }) => {
  const { token } = standin.user;
  const content = randomBytes(48 * MIB);
  const path = desktop.writeFile("Documents/Съёмка.mp4", content);
  await Promise.all([page.invoke("plugin:dialog|open", { title: "" }), desktop.dialogs.choose(path)]);
  const form = { name: "Съёмка.mp4" };
  const upload = { url: "/api/upload", token, path, id: "up-1", form };

  // The service stops reading, so the cancel meets an upload that is stuck halfway.
  const release = standin.script("POST /api/upload", { hold: true });
  const stuck = await transfer(page, "upload_file", upload);
  await standin.waitFor("POST /api/upload");
  await page.invoke("upload_cancel", { id: "up-1" });
  await expect(stuck()).rejects.toThrow("cancelled");
  release();

  const sent = await (await transfer<{ body: string }>(page, "upload_file", upload))();
  expect(sent.progress).toHaveLength(13);
  expect(sent.progress.at(-1)).toEqual({ sent: 48 * MIB, total: 48 * MIB });
  const { url, name } = JSON.parse(sent.reply.body);
  expect(name).toBe("Съёмка.mp4");
  expect(standin.bytesAt(url).equals(content)).toBe(true);

  const download = { url, token, name };
  const target = desktop.path("Downloads/Копия.mp4");
  const saving = await transfer(page, "download_save", download);
  await desktop.dialogs.choose(target);
  const saved = await saving();
  expect(saved.reply).toBe(target);
  expect(saved.progress[0]).toMatchObject({ total: 48 * MIB });
  expect(readFileSync(target).equals(content)).toBe(true);
  expect(readdirSync(dirname(target))).toEqual(["Копия.mp4"]);

  standin.script("GET /api/media/*/*", { cut: { afterBytes: MIB } });
  const cut = await transfer(page, "download_open", download);
  await expect(cut()).rejects.toThrow("Связь прервалась - файл не скачан");

  await (await transfer(page, "download_open", download))();
  await expect.poll(() => desktop.opened()).toHaveLength(1);
  const [opened = ""] = desktop.opened();
  expect(basename(opened)).toMatch(/^qorn-\d+-Съёмка\.mp4$/);
  expect(readFileSync(opened).equals(content)).toBe(true);
  expect(readdirSync(dirname(opened)).join()).not.toContain(".part-qorn");

  const tokens = standin.received("GET /api/media/*/*").map(({ headers }) => headers.authorization);
  expect(tokens).toEqual(Array(3).fill(`Bearer ${token}`));

  desktop.replaceOpener("exit 3");
  const unopened = await transfer(page, "download_open", download);
  await expect(unopened()).rejects.toThrow("Не удалось открыть файл");
  // An opener that stays with its application is no failure, and is not waited for.
  desktop.replaceOpener("exec sleep infinity");
  await (await transfer(page, "download_open", download))();
});
