import { useRef } from "react";
import { hideQuick, pasteText, showOwnWindow } from "@/shared/desktop";
import { COMMAND_KEY } from "@/shared/env";
import { friendlyError } from "@/shared/errors";
import { useDomEvent, useNativeEvent } from "@/shared/hooks";
import type { Conversation } from "./Conversation";

const FORGET_AFTER_MS = 600_000;

/** The ways out of the window. A conversation that was left for long is over when the user comes back. */
export function useComingAndGoing(conversation: Conversation, onShow: () => void) {
  const hiddenAt = useRef(0);
  const leave = () => {
    hiddenAt.current = Date.now();
  };

  useDomEvent("blur", leave);
  useNativeEvent("quick-reset", () => conversation.reset());
  useNativeEvent("quick-show", () => {
    if (hiddenAt.current !== 0 && Date.now() - hiddenAt.current > FORGET_AFTER_MS) conversation.reset();
    onShow();
  });

  function hide() {
    conversation.stop();
    leave();
    void hideQuick();
  }

  async function paste(text: string) {
    leave();
    try {
      if ((await pasteText(text, false)) === "pasted") return;
      conversation.showError(`Ответ в буфере обмена - вставьте его сами (${COMMAND_KEY}V)`);
      // The paste has hidden the window, where a failure would look just like a success.
      await showOwnWindow();
    } catch (error) {
      conversation.showError(friendlyError(error));
    }
  }

  return { hide, paste };
}
