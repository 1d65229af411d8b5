// @vitest-environment node
import { expect, test } from "vitest";
import { encodeForm } from "./multipart";

test("a form reads back as it was, whatever its file is called", async () => {
  const name = 'отчёт"\r\nContent-Type: x.bin';
  const form = new FormData();
  form.append("file", new Blob([Uint8Array.of(0, 13, 10, 255)], { type: "audio/wav" }), name);
  form.append("title", "Привет");

  const read = await new Response(encodeForm(form)).formData();
  expect([...read]).toMatchObject([
    ["file", { name, type: "audio/wav" }],
    ["title", "Привет"],
  ]);
  expect(await (read.get("file") as File).bytes()).toEqual(Uint8Array.of(0, 13, 10, 255));
});
