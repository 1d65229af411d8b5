import { type KeyboardEvent, useState } from "react";
import { takePastedFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { isSubmitKey } from "@/shared/ui";
import { COMPACT_COMMAND, suggestsCompact } from "../compaction/command";
import { runCompactCommand } from "../compaction/compactChat";
import { SlashMenu } from "../compaction/SlashMenu";
import { useChat, useDraft, useSession } from "../session/context";
import { submitDraft } from "./submit";

export function ComposerField({ placeholder }: { placeholder: string }) {
  const session = useSession();
  const { draft } = session;
  const text = useDraft((state) => state.text);
  const hasChat = useChat(({ chatId }) => chatId !== null);
  const [dismissedText, setDismissedText] = useState<string | null>(null);
  const showsMenu = hasChat && suggestsCompact(text) && text !== dismissedText;

  function actionFor(event: KeyboardEvent): (() => void) | undefined {
    if (isSubmitKey(event)) return () => (showsMenu ? runCompactCommand(session) : submitDraft(session));
    if (showsMenu && event.key === "Tab") return () => draft.update({ text: `${COMPACT_COMMAND} ` });
    if (showsMenu && event.key === "Escape") return () => setDismissedText(text);
    return undefined;
  }

  function onKeyDown(event: KeyboardEvent) {
    const action = actionFor(event);
    if (!action) return;
    event.preventDefault();
    action();
  }

  return (
    <>
      {showsMenu && <SlashMenu onRun={() => runCompactCommand(session)} onDismiss={() => setDismissedText(text)} />}
      {/* Empty, the field takes the height of its whole hint, which would otherwise be cut to a line. */}
      <div className="c-field" data-text={text || placeholder}>
        <textarea
          ref={draft.field}
          className="bare-input"
          rows={1}
          value={text}
          placeholder={placeholder}
          aria-label={placeholder}
          onChange={(event) => {
            setDismissedText(null);
            draft.update({ text: event.target.value });
          }}
          onKeyDown={onKeyDown}
          onPaste={(event) => takePastedFiles(event).then((files) => draft.attach(files), toast)}
        />
      </div>
    </>
  );
}
