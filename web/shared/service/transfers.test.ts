import "@/shared/testing/inApp";
import { beforeEach, expect, test, vi } from "vitest";
import type { Channel } from "@/shared/native";
import { fakeBridge, fakeService, reply } from "@/shared/testing";
import { mediaUrl, openRemoteFile, saveFile, saveUrlAs, setToken, upload, uploadStream } from ".";

const photo = { name: "a.png", type: "image/png", data: Uint8Array.of(1, 2), path: "/home/a.png" };
const video = { name: "b.mp4", type: "video/mp4", data: new Uint8Array(), path: "/home/b.mp4", size: 6e6 };

beforeEach(() => setToken("secret"));

test("a file that has its bytes goes as a form, even with a path", async () => {
  const service = fakeService({ "POST /api/upload": { url: "/files/a" } });
  expect(await upload(photo, { chatId: "c1" })).toEqual({ url: "/files/a" });
  expect(service.sent()[0]?.body).toMatchObject([
    ["file", { name: "a.png", type: "image/png", size: 2 }],
    ["site", "1"],
    ["chatId", "c1"],
  ]);

  service.on("POST /api/upload", reply(413));
  await expect(upload(photo)).rejects.toThrow("Не удалось загрузить файл");
});

test("a lazily read file goes from disk, with progress", async () => {
  const native = fakeBridge({
    upload_file({ onProgress }) {
      (onProgress as Channel<object>).onmessage({ sent: 1, total: 6 });
      return { status: 201, body: '{"url":"/files/b"}' };
    },
  });
  const onProgress = vi.fn();
  expect(await upload(video, null, { id: "u1", onProgress })).toEqual({ url: "/files/b" });
  expect(onProgress).toHaveBeenCalledWith(1, 6);
  expect(native.calls("upload_file")).toMatchObject([
    {
      url: "https://app.service.test/api/upload",
      token: "secret",
      path: "/home/b.mp4",
      contentType: "video/mp4",
      id: "u1",
      form: { name: "b.mp4", fields: {} },
    },
  ]);

  native.on("upload_file", { status: 300, body: "" });
  await expect(upload(video)).rejects.toThrow("Ошибка 300");
  expect(await uploadStream("/api/raw", video, "u2")).toMatchObject({ status: 300, data: {} });
  expect(native.calls("upload_file").at(-1)).not.toHaveProperty("form");
});

test.each([
  ["/files/a", true],
  ["https://service.test/a", true],
  ["https://service.test.evil.test/a", false],
  ["https://app.service.test@evil.test/a", false],
  ["http://service.test/a", false],
])("saving %s sends the token: %s", async (url, isOwn) => {
  const native = fakeBridge({ download_save: true, "plugin:dialog|save": "/home/a" });
  const service = fakeService({ "GET /a": () => new Response("bytes") });
  expect(await saveFile(url, "a")).toBe(true);
  expect(native.calls("download_save")).toMatchObject(isOwn ? [{ url: mediaUrl(url), token: "secret" }] : []);
  expect(service.sent().map(({ headers }) => headers.has("authorization"))).toEqual(isOwn ? [] : [false]);
});

test.each([saveUrlAs, openRemoteFile])("an error page is never taken for the file (%#)", async (take) => {
  const native = fakeBridge({ "plugin:dialog|save": "/home/a" });
  fakeService();
  await expect(take("https://other.test/a.png", "a.png")).rejects.toThrow("Ошибка 404");
  expect(native.calls("plugin:fs|write_file")).toEqual([]);
});

test("the name of an opened file cannot leave the temporary folder", async () => {
  const native = fakeBridge({
    "plugin:path|resolve_directory": "/tmp",
    "plugin:path|join": ({ paths }) => (paths as string[]).join("/"),
  });
  fakeService({ "GET /a": new Response("bytes") });
  await openRemoteFile("https://other.test/a", "/../a:b.png");
  const written = [{ path: expect.stringMatching(/^\/tmp\/qorn-\d+- \.\. a b\.png$/) }];
  expect(native.calls("plugin:fs|write_file")).toMatchObject(written);
  expect(native.calls("plugin:opener|open_path")).toEqual(written);
});
