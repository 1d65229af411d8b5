import { clickDownloadLink, openBytes, openExternal, readToken, saveBytesAs } from "@/shared/desktop";
import { API_BASE, isApp, mediaBase, SITE, WEB } from "@/shared/env";
import { Channel, invoke } from "@/shared/native";
import { netFetch } from "./network";
import { discard, failCutBody, readReply, refusalText, statusText } from "./reply";
import { apiRaw } from "./request";
import { currentToken } from "./token";

const MAX_REDIRECTIONS = 10;

export const mediaUrl = (path: string) => (path.startsWith("http") ? path : mediaBase + path);

/** The token goes nowhere else. */
const isServiceUrl = (url: string) => [WEB, SITE].some((origin) => url.startsWith(`${origin}/`));

const bytesOf = async (response: Response) => new Uint8Array(await response.arrayBuffer().catch(failCutBody));

/** The bytes behind an API path, asked for with the session token. */
export async function download(path: string): Promise<Uint8Array<ArrayBuffer>> {
  const response = await apiRaw(path);
  if (!response.ok) throw new Error(refusalText(await readReply(response)));
  return bytesOf(response);
}

/** The bytes behind a public address. No token is sent. */
export async function fetchBytes(url: string): Promise<Uint8Array<ArrayBuffer>> {
  const response = await netFetch(url, { maxRedirections: MAX_REDIRECTIONS });
  if (response.ok) return bytesOf(response);
  discard(response);
  throw new Error(statusText(response.status));
}

/** The caller revokes the object URL. */
export async function fetchBlobUrl(url: string, type?: string): Promise<string> {
  return URL.createObjectURL(new Blob([await fetchBytes(url)], { type }));
}

/** Fetches a public file, then asks where to put it. False when the user cancels. */
export async function saveUrlAs(url: string, name: string): Promise<boolean> {
  // A browser fetches the link itself, and may: a page's own request would need the file's host to admit it.
  if (!isApp) {
    clickDownloadLink(url, name);
    return true;
  }
  return saveBytesAs(await fetchBytes(url), name);
}

/** Asks where to put a file, then streams it there with the session token. False when the user cancels. */
export async function saveFile(
  urlOrPath: string,
  name: string,
  onProgress?: (got: number, total: number) => void,
): Promise<boolean> {
  const url = urlOrPath.startsWith("http") ? urlOrPath : API_BASE + urlOrPath;
  if (!isApp) {
    clickDownloadLink(url, name);
    return true;
  }
  if (!isServiceUrl(url)) return saveUrlAs(url, name);
  const progress = new Channel<{ got: number; total: number }>(({ got, total }) => onProgress?.(got, total));
  return Boolean(await invoke<unknown>("download_save", { url, token: currentToken(), name, onProgress: progress }));
}

/** Shows a remote file in the program that opens files of this name. */
export async function openRemoteFile(url: string, name: string): Promise<void> {
  if (!isApp) return openExternal(url);
  if (!isServiceUrl(url)) return openBytes(await fetchBytes(url), name);
  await invoke("download_open", { url, token: await readToken(), name, onProgress: new Channel() });
}
