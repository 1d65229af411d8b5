import { isAbortError } from "@/shared/errors";
import { ApiError, OfflineError } from "./errors";

/** A status with its JSON body. A body that is not JSON counts as an empty object, so any field may be missing. */
export interface Reply<Data = unknown> {
  ok: boolean;
  status: number;
  data: Partial<Data> & Record<string, unknown>;
}

export function parseObject(text: string): object | null {
  try {
    const value: unknown = JSON.parse(text);
    return typeof value === "object" ? value : null;
  } catch {
    return null;
  }
}

export function toReply<Data>(status: number, body: string): Reply<Data> {
  return { ok: status >= 200 && status < 300, status, data: (parseObject(body) ?? {}) as Reply<Data>["data"] };
}

/** Rethrows a failure to read a body in words that the user understands. */
export function failCutBody(error: unknown): never {
  throw isAbortError(error) ? error : new OfflineError();
}

export async function readReply<Data>(response: Response): Promise<Reply<Data>> {
  // A refusal stands without its body, but half a success must not pass for an empty one.
  const body = await response.text().catch((error) => (response.ok || isAbortError(error) ? failCutBody(error) : ""));
  return toReply(response.status, body);
}

export const statusText = (status: number) => `Ошибка ${status}`;

/** The service's own words when it has any. */
export function refusalText({ status, data }: Reply, fallback = statusText(status)): string {
  return typeof data.error === "string" && data.error ? data.error : fallback;
}

export const replyError = (reply: Reply, fallback?: string) =>
  new ApiError(refusalText(reply, fallback), reply.status, reply.data);

/** Passes a response with a status of 200-299 through, unread, and turns any other into an `ApiError`. */
export async function ensureOk(response: Response, fallback?: string): Promise<Response> {
  if (!response.ok) throw replyError(await readReply(response), fallback);
  return response;
}

/** A body that nobody reads would keep its connection open. */
export function discard(response: Response): void {
  response.body?.cancel().catch(() => {});
}
