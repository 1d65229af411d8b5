import { useRef } from "react";
import { useLoad, usePolling } from "@/shared/hooks";
import { actOnLead, fetchLeads, type LeadAction, markLeadsRead } from "./api";

const POLL_MS = 60_000;

const ignore = () => {};

/** A site's leads while they are on screen. Showing them marks them as read. */
export function useLeads(chatId: string, onUnread: (count: number) => void) {
  const previous = useRef<{ tgLink?: string }>(null);

  async function load(signal: AbortSignal) {
    const reply = await fetchLeads(chatId, signal, previous.current === null);
    previous.current = { tgLink: reply.tgLink ?? previous.current?.tgLink };
    onUnread(reply.unread);
    if (reply.unread > 0) markLeadsRead(chatId).then(() => onUnread(0), ignore);
    return { ...reply, ...previous.current };
  }

  const { data, error, reload } = useLoad(load, chatId);
  usePolling(reload, POLL_MS, chatId);

  return {
    /** The list as a load: a failed one is never an empty list. */
    loaded: { data: data?.leads, error, reload },
    /** Whether the service has told whether a bot is connected. */
    knowsBot: data !== undefined,
    tgLinked: data?.tgLinked ?? false,
    tgLink: data?.tgLink,
    /** A failure needs no word: the list then shows how things stand. */
    act: (action: LeadAction, id: string) => actOnLead(chatId, action, id).then(reload, reload),
  };
}
