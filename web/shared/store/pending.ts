// Generations that the service goes on with after their stream has ended.
import { emitEvent, windowChatId } from "@/shared/desktop";
import { emit } from "@/shared/events";
import type { Message } from "@/shared/service";

declare module "@/shared/events" {
  interface WindowEvents {
    "pending-count": number;
    /** A tracked generation has finished or failed. */
    "msg-update": Message;
  }
}

/** Carries a message id from another window to the main one. */
export const TRACK_EVENT = "track-pending";

/** Only the main window polls. The chat windows and the quick window hand their generations to it. */
const isMainWindow = () => windowChatId() === null && !location.pathname.endsWith("/quick.html");

const since = new Map<string, number>();

/** When each message was first tracked, oldest first. */
export const pendingSince: ReadonlyMap<string, number> = since;

export const pendingCount = () => since.size;

// Tracking may happen inside a state updater, where listeners must not set state of their own.
const announce = () => queueMicrotask(() => emit("pending-count", since.size));

export function trackPending(messageId: string): void {
  if (!isMainWindow()) {
    emitEvent(TRACK_EVENT, messageId).catch(() => {});
  } else if (!since.has(messageId)) {
    since.set(messageId, Date.now());
    announce();
  }
}

export function trackPendingIn(messages: readonly Message[]): void {
  for (const { id, status } of messages) if (status === "pending") trackPending(id);
}

export function dropPending(messageId: string): void {
  if (since.delete(messageId)) announce();
}

export function clearPending(): void {
  since.clear();
  announce();
}
