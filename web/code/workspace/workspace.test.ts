import "@/shared/testing/inApp";
import { expect, onTestFinished, test, vi } from "vitest";
import { subscribe } from "@/shared/events";
import type { Attachment, Message } from "@/shared/service";
import { aMessage, collectEvents } from "@/shared/testing";
import { fakeDisk } from "../disk/fakeDisk";
import * as service from "../import/api";
import { workState } from "../screen/StatusBar";
import { rejectModelChange, saveEdits, writeToFolder } from "./saving";
import { Workspace } from "./Workspace";

const attachment = (name: string, text: string): Attachment => ({ name, text, type: "", size: 1, url: name + text });

/** A workspace beside a chat pane that does what it is asked. */
function open(chatId: string | null) {
  const disk = fakeDisk({});
  const imports = vi.spyOn(service, "importFiles").mockImplementation(async (texts) => ({
    attachments: [...texts].map(([path, text]) => attachment(path, text)),
  }));
  const workspace = new Workspace(chatId);
  const leave = workspace.show();
  const report = (change: Partial<typeof workspace.state.chat>) =>
    workspace.receive({ ...workspace.state.chat, ...change });
  onTestFinished(
    subscribe("code-setatts", (update) => {
      queueMicrotask(() => report({ atts: typeof update === "function" ? update(workspace.state.chat.atts) : update }));
    }),
  );

  function answer(files: Record<string, string>, status: Message["status"] = "done") {
    const { msgs } = workspace.state.chat;
    const content = Object.entries(files)
      .map(([path, text]) => `\`\`\`js path=${path}\n${text}\n\`\`\``)
      .join("\n");
    report({ msgs: [...msgs, aMessage({ id: `m${msgs.length}`, role: "assistant", status, content })] });
  }

  function save(path: string, text: string) {
    workspace.edit(path, text);
    return saveEdits(workspace, path);
  }

  const attached = () => workspace.state.chat.atts.map(({ text }) => text);
  return { workspace, disk, imports, leave, report, answer, save, attached };
}

test("the first answer is only opened; later ones put the files that they rewrite under review", () => {
  const { workspace, answer } = open("c");
  answer({ "b.js": "1", "a.js": "1" });
  expect(workspace.state).toMatchObject({ tabs: ["b.js"], review: new Set() });
  answer({ "a.js": "2", "b.js": "1", "New.js": "1" });
  expect(workspace.state).toMatchObject({
    paths: ["New.js", "a.js", "b.js"],
    tabs: ["b.js", "a.js", "New.js"],
    active: "a.js",
    review: new Set(["a.js"]),
  });
});

test("the model's text shows through an edit that was taken back, but never replaces a real one", () => {
  const { workspace, answer } = open("c");
  answer({ "a.js": "1", "b.js": "1" });
  workspace.edit("a.js", "1");
  workspace.edit("b.js", "mine");
  answer({ "a.js": "2", "b.js": "2" }, "streaming");
  expect([...workspace.currentTexts().values()]).toEqual(["2", "mine"]);
  expect(workspace.state.dirty).toEqual(new Set(["b.js"]));
});

test("a draft has one attachment, which goes when the file is saved back", async () => {
  const { workspace, imports, answer, save, attached } = open("c");
  answer({ "a.js": "1" });
  for (const text of ["2", "3"]) {
    await save("a.js", text);
    await expect.poll(attached).toEqual([text]);
  }
  await save("a.js", "1");
  await expect.poll(attached).toEqual([]);
  expect([workspace.state.drafts.size, workspace.textOf("a.js"), imports.mock.calls.length]).toEqual([0, "1", 2]);
});

test("a draft does not reach the composer of the chat that was opened next", async () => {
  const { leave, save } = open("c");
  const changes = collectEvents("code-setatts");
  const saving = save("a.js", "1");
  leave();
  changes.length = 0;
  await saving;
  await new Promise((resolve) => setTimeout(resolve));
  expect(changes).toEqual([]);
});

test("a new project takes its folder, drafts and edits to its first id, and leaves nothing to the next", async () => {
  const { workspace, report, save } = open(null);
  workspace.addImport([attachment("a.js", "1")], "/p");
  await save("a.js", "2");
  workspace.edit("a.js", "3");
  report({ chatId: "c" });
  expect(workspace.textOf("a.js")).toBe("3");
  const texts = new Map([["a.js", "2"]]);
  expect(new Workspace("c").state).toMatchObject({ root: "/p", drafts: texts, disk: texts });
  expect(new Workspace(null).state).toMatchObject({ root: null, drafts: new Map(), disk: new Map() });

  report({ chatId: "branch" });
  expect([workspace.edits.get().size, workspace.state.drafts.size]).toEqual([0, 0]);
});

test("only what was written is recorded and counted, even when the storage is full", async () => {
  const { workspace, disk, answer, save } = open("c");
  const toasts = collectEvents("toast");
  vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
    throw new DOMException("", "QuotaExceededError");
  });
  workspace.addImport([], "/p");
  answer({ "/src/app.js": "1", "a.js": "1" });
  disk.on("plugin:dialog|message", true);
  await writeToFolder(workspace, workspace.state.paths);
  expect(disk.calls("plugin:dialog|message")[0]?.text).toBe(
    "Записать в папку «p» 2 файла (новых: 2)?\n\n• /src/app.js\n• a.js\n\nТекущие версии на диске будут заменены.",
  );

  disk.on("plugin:fs|write_file", new Error("No space left"));
  await save("a.js", "2");
  expect(toasts).toEqual(["Записано в папку: 1", "Не удалось записать на диск: No space left"]);
  expect(workspace.state).toMatchObject({ disk: new Map([["a.js", "1"]]), drafts: new Map([["a.js", "2"]]) });
});

test("a failed write is the workspace's state until a save or a write goes well", async () => {
  const { workspace, disk, answer, save, report } = open("c");
  expect(workState(workspace.state)).toEqual({ text: "Загружаем…" });
  report({ phase: "ready" });
  workspace.addImport([], "/p");
  answer({ "a.js": "1" });
  expect(workState(workspace.state)).toEqual({ text: "Готово" });

  disk.on("plugin:fs|write_file", new Error("No space left"));
  await save("a.js", "2");
  const failed = { text: "Не удалось записать на диск: No space left", failed: true };
  expect(workState(workspace.state)).toEqual(failed);
  disk.on("plugin:dialog|message", true);
  await writeToFolder(workspace, ["a.js"]);
  expect(workState(workspace.state)).toEqual({ ...failed, text: "Не удалось записать: No space left" });
  report({ busy: true });
  expect(workState(workspace.state)).toEqual({ text: "Модель отвечает…" });
  report({ busy: false });

  disk.on("plugin:fs|write_file", () => null);
  await save("a.js", "3");
  expect(workState(workspace.state)).toEqual({ text: "Правок для модели: 1" });
});

test("a save made during a long write lands after it, and neither is recorded for a folder linked meanwhile", async () => {
  const { workspace, disk, answer, save } = open("c");
  workspace.addImport([], "/p");
  answer({ "a.js": "1", "b.js": "old" });
  disk.on("plugin:dialog|message", true);
  let saving: Promise<void> | undefined;
  disk.on("plugin:fs|write_file", async () => {
    if (saving) return;
    saving = save("b.js", "new");
    workspace.addImport([], "/other");
    await new Promise((resolve) => setTimeout(resolve));
  });
  await writeToFolder(workspace, workspace.state.paths);
  await saving;
  const texts = disk.calls("plugin:fs|write_file").map(({ body }) => new TextDecoder().decode(body as Uint8Array));
  expect(texts).toEqual(["1", "old", "new"]);
  expect(workspace.state.disk.size).toBe(0);
});

test("a change that comes while the write is being confirmed stays under review", async () => {
  const { workspace, disk, answer } = open("c");
  workspace.addImport([], "/p");
  for (const text of ["1", "2"]) answer({ "a.js": text });
  disk.on("plugin:dialog|message", () => {
    answer({ "a.js": "3" });
    return true;
  });
  await writeToFolder(workspace, ["a.js"]);
  expect(workspace.state).toMatchObject({ disk: new Map([["a.js", "2"]]), review: new Set(["a.js"]) });
});

test("a disk record that no longer fits leaves no older one behind", () => {
  const { workspace } = open("c");
  workspace.addImport([attachment("a.js", "1")], "/p");
  vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
    throw new DOMException("", "QuotaExceededError");
  });
  workspace.recordWritten(new Map([["a.js", "2"]]));
  expect(new Workspace("c").state.disk.size).toBe(0);
});

test("a rejected change goes back to the model as a draft, and every version stays", async () => {
  const { workspace, answer, attached } = open("c");
  for (const text of ["1", "2", "3"]) answer({ "a.js": text });
  rejectModelChange(workspace, "a.js");
  expect(workspace.state).toMatchObject({ drafts: new Map([["a.js", "2"]]), review: new Set() });
  expect(workspace.state.history.get("a.js")?.map(({ version }) => version)).toEqual([1, 2, 3]);
  await expect.poll(attached).toEqual(["2"]);
  expect(workspace.state.files.get("a.js")?.version).toBe(3);
});

test("the question before a write names at most 15 files, and a file is never emptied", async () => {
  const { workspace, disk, report } = open("c");
  const names = Array.from({ length: 16 }, (_, index) => `f${index + 10}.js`);
  workspace.addImport([attachment("f10.js", "old")], "/p");
  report({ atts: names.map((name) => attachment(name, "x")) });
  workspace.setDrafts(new Map([["empty.js", ""]]));
  disk.on("plugin:dialog|message", false);
  expect(workspace.state.paths.length).toBe(17);
  await writeToFolder(workspace, workspace.state.paths);
  await writeToFolder(workspace, ["f10.js"]);
  const [many, one] = disk.calls("plugin:dialog|message").map(({ text }) => String(text).split("\n"));
  expect(many?.[0]).toBe("Записать в папку «p» 16 файлов (новых: 15)?");
  expect(many?.filter((line) => line.startsWith("• ")).length).toBe(15);
  expect(many?.at(-3)).toBe("…");
  expect(one?.[0]).toBe("Записать в папку «p» 1 файл?");
  expect(disk.calls("plugin:fs|write_file")).toEqual([]);
});

test("saving the model's own text back writes it to the folder but leaves no draft and sends nothing", async () => {
  const { workspace, disk, imports, answer, save } = open("c");
  const toasts = collectEvents("toast");
  workspace.addImport([attachment("a.js", "0")], "/p");
  answer({ "a.js": "1" });
  await save("a.js", "1");
  expect(disk.calls("plugin:fs|write_file").map(({ path }) => path)).toEqual(["/p/a.js"]);
  expect([workspace.state.drafts.size, imports.mock.calls.length, workspace.state.disk.get("a.js")]).toEqual([
    0,
    0,
    "1",
  ]);
  expect(toasts).toEqual(["Сохранено в папку и для модели: a.js"]);
});
