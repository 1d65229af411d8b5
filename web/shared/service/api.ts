import { ensureOk, readReply } from "./reply";
import { apiRaw, type RawOptions } from "./request";
import { checkSession } from "./session";

export interface ApiOptions extends Pick<RawOptions, "method" | "signal"> {
  /** Sent as JSON. */
  body?: unknown;
}

/** Resolves with a successful response, unread. A 401 also starts the session check. */
export async function checkedRequest(path: string, { body, ...options }: ApiOptions): Promise<Response> {
  const response = await apiRaw(path, { ...options, json: body });
  if (response.status === 401) void checkSession(path);
  return ensureOk(response);
}

/** JSON there and back. Fails with `ApiError` when the service refuses and `OfflineError` when it is out of reach. */
export async function api<Reply = unknown>(path: string, options: ApiOptions = {}): Promise<Reply> {
  const { data } = await readReply(await checkedRequest(path, options));
  return data as Reply;
}
