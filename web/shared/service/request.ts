import { API_BASE } from "@/shared/env";
import { netFetch } from "./network";
import { currentToken } from "./token";

export interface RawOptions {
  /** POST when there is something to send, else GET. */
  method?: "GET" | "POST" | "PUT" | "PATCH" | "DELETE";
  json?: unknown;
  body?: BodyInit;
  /** The content type of `body`. A form brings its own. */
  type?: string;
  signal?: AbortSignal;
}

export const bearer = (token: string | null): Record<string, string> =>
  token ? { Authorization: `Bearer ${token}` } : {};

export const authHeaders = (extra: Record<string, string> = {}) => ({ ...bearer(currentToken()), ...extra });

/** A request with the session token. The status is the caller's to judge. */
export function apiRaw(path: string, { method, json, signal, ...raw }: RawOptions = {}): Promise<Response> {
  const { body, type } = json === undefined ? raw : { body: JSON.stringify(json), type: "application/json" };
  return netFetch(API_BASE + path, {
    method: method ?? (body === undefined ? "GET" : "POST"),
    headers: authHeaders(type ? { "Content-Type": type } : {}),
    body,
    signal,
  });
}
