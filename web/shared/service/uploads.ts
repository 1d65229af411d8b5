import { type LocalFile, toBlob } from "@/shared/desktop";
import { API_BASE, isApp } from "@/shared/env";
import { Channel, invoke } from "@/shared/native";
import { type Reply, readReply, refusalText, replyError, toReply } from "./reply";
import { apiRaw } from "./request";
import { checkSession } from "./session";
import { currentToken } from "./token";
import type { Attachment } from "./types";

type Fields = Record<string, string>;
type OnProgress = (sent: number, total: number) => void;

const UPLOAD_PATH = "/api/upload";
const UPLOAD_FAILED_TEXT = "Не удалось загрузить файл";
const UNKNOWN_TYPE = "application/octet-stream";

async function postForm(path: string, file: LocalFile, fields: Fields, signal?: AbortSignal): Promise<Reply> {
  const form = new FormData();
  form.append("file", toBlob(file), file.name);
  for (const [name, value] of Object.entries(fields)) form.append(name, value);
  return readReply(await apiRaw(path, { body: form, signal }));
}

interface DiskUpload {
  id: string;
  path: string;
  type?: string;
  /** Without it the file is the whole body. */
  form?: { name: string; fields: Fields };
  onProgress?: OnProgress;
}

/** The native side streams the file, so that it never passes through the page. */
async function postFromDisk<Data>(apiPath: string, { type, onProgress, ...job }: DiskUpload): Promise<Reply<Data>> {
  const { status, body } = await invoke<{ status: number; body: string }>("upload_file", {
    ...job,
    url: API_BASE + apiPath,
    token: currentToken(),
    contentType: type || UNKNOWN_TYPE,
    onProgress: new Channel<{ sent: number; total: number }>(({ sent, total }) => onProgress?.(sent, total)),
  });
  return toReply(status, body);
}

/** Stores a file for a question, or for a site. Only a lazily read file reports progress and can be cancelled. */
export async function upload(
  file: LocalFile,
  site?: { chatId?: string | null } | null,
  { id = `up-${Date.now()}`, onProgress }: { id?: string; onProgress?: OnProgress } = {},
): Promise<Attachment> {
  const { name, type, path, data } = file;
  const fields: Fields = { ...(site && { site: "1" }), ...(site?.chatId && { chatId: site.chatId }) };
  const isOnDisk = isApp && path && data.length === 0;
  const reply = isOnDisk
    ? await postFromDisk(UPLOAD_PATH, { id, path, type, form: { name, fields }, onProgress })
    : await postForm(UPLOAD_PATH, file, fields);
  if (isOnDisk && reply.status === 401) void checkSession(UPLOAD_PATH);
  if (!reply.ok) throw new Error(refusalText(reply, isOnDisk ? undefined : UPLOAD_FAILED_TEXT));
  return reply.data as object as Attachment;
}

/** Posts a form with the single field "file". */
export async function uploadTo<Data = unknown>(path: string, file: LocalFile): Promise<Data> {
  const reply = await postForm(path, file, {});
  if (!reply.ok) throw replyError(reply, UPLOAD_FAILED_TEXT);
  return reply.data as Data;
}

/** Posts a file as the whole body. The status is the caller's to judge; `replyError` words a refusal. */
export async function uploadStream<Data = unknown>(
  apiPath: string,
  { path, file, type }: { path?: string; file?: Blob; type?: string },
  id: string,
  onProgress?: OnProgress,
): Promise<Reply<Data>> {
  if (isApp && path) return postFromDisk(apiPath, { id, path, type, onProgress });
  return readReply(await apiRaw(apiPath, { method: "POST", body: file, type: type || UNKNOWN_TYPE }));
}

/** Makes the upload from disk with this id fail. */
export async function uploadCancel(id: string): Promise<void> {
  if (isApp) await invoke("upload_cancel", { id });
}

export interface Transcript {
  text?: string;
  minutes?: number;
  credits?: number;
  /** The chat that holds the summary. */
  chatId?: string;
  summaryError?: string;
}

export async function transcribeFile(
  file: LocalFile,
  { speakers, summary, dictation }: { speakers: boolean; summary: boolean; dictation?: boolean },
  signal?: AbortSignal,
): Promise<Transcript> {
  const fields: Fields = { speakers: speakers ? "1" : "0", summary: summary ? "1" : "0" };
  if (dictation) fields.dictation = "1";
  const reply = await postForm("/api/transcribe", file, fields, signal);
  if (!reply.ok) throw replyError(reply, "Не удалось расшифровать");
  return reply.data;
}
