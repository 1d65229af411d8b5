import { isApp } from "@/shared/env";
import { errorText, isAbortError } from "@/shared/errors";
import { emit } from "@/shared/events";
import { http, emit as tellEveryWindow } from "@/shared/native";
import { OfflineError } from "./errors";

declare module "@/shared/events" {
  interface WindowEvents {
    /** Whether the service can be reached, on every change. */
    "net-state": boolean;
  }
}

/** These come from the proxy in front of the service, so they prove neither that it is up nor that we are offline. */
const GATEWAY_FAILURES = [502, 504];

/** Told to every window when one of them reaches the service after it could not, since all of them reach it alike. */
export const REACHED_AGAIN_EVENT = "qorn:net-reached";

let online = true;

export const isOnline = () => online;

export function setOnline(value: boolean): void {
  if (value === online) return;
  online = value;
  emit("net-state", value);
}

function reached(): void {
  if (online) return;
  setOnline(true);
  if (isApp) tellEveryWindow(REACHED_AGAIN_EVENT, null).catch(() => {});
}

/** The native side lets pages reach the service's hosts only. */
const isRefusedHost = (error: unknown) => errorText(error).startsWith("url not allowed");

/** Every request goes through here, so that the interface knows whether the service can be reached. */
export async function netFetch(url: string, options: http.FetchOptions = {}): Promise<Response> {
  try {
    const response = await (isApp ? http.fetch(url, options) : fetch(url, { ...options, credentials: "include" }));
    if (!GATEWAY_FAILURES.includes(response.status)) reached();
    return response;
  } catch (error) {
    if (options.signal?.aborted || isAbortError(error) || isRefusedHost(error)) throw error;
    setOnline(false);
    throw new OfflineError();
  }
}
