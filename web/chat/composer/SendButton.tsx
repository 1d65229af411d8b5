import { IconArrowUp, IconStop } from "@/shared/icons";
import { cx } from "@/shared/ui";
import { useChat, useDraft, useSession } from "../session/context";
import { hasContent } from "../session/Draft";
import { isBusy } from "../session/state";
import { stopAnswering } from "../session/turn";
import { submitDraft } from "./submit";

/** Becomes the stop button while the view is busy. */
export function SendButton() {
  const session = useSession();
  const busy = useChat(isBusy);
  const canSend = useDraft(hasContent);
  const label = busy ? "Остановить" : "Отправить";

  return (
    <button
      type="button"
      className={cx("c-send", busy && "stop")}
      title={label}
      aria-label={label}
      disabled={!busy && !canSend}
      onClick={() => (busy ? stopAnswering(session) : submitDraft(session))}
    >
      {busy ? <IconStop size={14} /> : <IconArrowUp />}
    </button>
  );
}
