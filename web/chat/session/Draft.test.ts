import { expect, test, vi } from "vitest";
import type { LocalFile } from "@/shared/desktop";
import { type Attachment, upload } from "@/shared/service";
import { collectEvents } from "@/shared/testing";
import { Draft } from "./Draft";

vi.mock(import("@/shared/service"), async (original) => ({ ...(await original()), upload: vi.fn() }));

type Call = Parameters<typeof upload>;
interface Upload {
  call: Call;
  resolve(attachment: Attachment): void;
  reject(error: Error): void;
}

const small: LocalFile = { name: "note.txt", type: "text/plain", data: new TextEncoder().encode("заметка") };
const onDisk = (name: string): LocalFile => ({ name, type: "video/mp4", data: new Uint8Array(), path: `/${name}` });
const attachmentOf = ({ name, type }: LocalFile): Attachment => ({ name, type, url: `/u/${name}`, size: 1 });

test("files go one by one; one from the disk shows its progress, and is cancelled quietly or fails aloud", async () => {
  const toasts = collectEvents("toast");
  const uploads: Upload[] = [];
  vi.mocked(upload).mockImplementation(
    (...call) => new Promise((resolve, reject) => uploads.push({ call, resolve, reject })),
  );
  async function next(): Promise<Upload> {
    await vi.waitFor(() => expect(uploads).toHaveLength(1));
    return uploads.shift() as Upload;
  }
  const draft = new Draft({ text: "", attachments: [] });
  const rows = () => draft.state.largeUploads.map(({ name, pct }) => `${name} ${pct}`);

  const attached = draft.attach([onDisk("film.mp4"), small, onDisk("talk.mp4"), onDisk("scan.mp4")]);
  const film = await next();
  const [file, site, options] = film.call;
  expect([file.name, site, options?.id]).toEqual(["film.mp4", null, expect.stringMatching(/^att-\d+-[0-9a-z]{5}$/)]);
  expect([rows(), draft.state.uploading]).toEqual([["film.mp4 0"], 1]);
  options?.onProgress?.(2, 3);
  expect(rows()).toEqual(["film.mp4 67"]);
  options?.onProgress?.(0, 0);
  expect(rows()).toEqual(["film.mp4 0"]);
  film.resolve(attachmentOf(file));

  const note = await next();
  expect([note.call, rows()]).toEqual([[small], []]);
  note.resolve(attachmentOf(small));
  (await next()).reject(new Error("cancelled"));
  (await next()).reject(new Error("Нет связи с сервером - загрузка прервалась"));
  await attached;

  expect(draft.state).toMatchObject({ uploading: 0, largeUploads: [] });
  expect(draft.state.attachments.map(({ name }) => name)).toEqual(["film.mp4", "note.txt"]);
  expect(toasts).toEqual(["scan.mp4: Нет связи с сервером - загрузка прервалась"]);
});
