import { useEffect } from "react";
import { subscribe } from "@/shared/events";
import type { ChatSession } from "../session/ChatSession";
import { takeFocusHit } from "./focusHit";
import { focusMessage } from "./focusMessage";

/** Lets a chat that has just loaded be laid out first. */
const AFTER_LOAD_MS = 80;

/** Jumps to the message that is waiting for this chat, now or when the chat has loaded. */
export function useFocusHit(session: ChatSession): void {
  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;

    function take() {
      const hit = session.state.phase === "loading" ? null : takeFocusHit(session.state.chatId);
      if (hit) session.sticksToBottom = false;
      return hit;
    }

    const stopWaiting = session.store.subscribe(() => {
      if (session.state.phase === "loading") return;
      stopWaiting();
      const hit = take();
      if (hit) timer = setTimeout(() => focusMessage(hit.id, hit.q), AFTER_LOAD_MS);
    });

    const stopListening = subscribe("qorn:focus-hit", (chatId) => {
      if (chatId !== session.state.chatId) return;
      clearTimeout(timer);
      // Whoever asked may be about to replace this view, and then the hit is for the next one.
      timer = setTimeout(() => {
        const hit = take();
        if (hit) focusMessage(hit.id, hit.q);
      });
    });

    return () => {
      clearTimeout(timer);
      stopWaiting();
      stopListening();
    };
  }, [session]);
}
