import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { type LocalFile, quickShortcutLabel, readLocalFiles } from "@/shared/desktop";
import { isMac } from "@/shared/env";
import { friendlyError } from "@/shared/errors";
import {
  useDomEvent,
  useEscape,
  useExternalStore,
  useFileDrop,
  useLoad,
  useNativeEvent,
  useWindowEvent,
} from "@/shared/hooks";
import { applyTheme, relayPending, storedTheme } from "@/shared/store";
import { cx } from "@/shared/ui";
import { Answer } from "./Answer";
import { AttachmentChips } from "./AttachmentChips";
import { Conversation } from "./Conversation";
import { Footer } from "./Footer";
import { InputRow } from "./InputRow";
import { ModelList } from "./ModelList";
import { useComingAndGoing } from "./useComingAndGoing";
import { useFitWindow } from "./useFitWindow";
import "./quick.css";

export function QuickWindow() {
  const [conversation] = useState(() => new Conversation());
  const state = useExternalStore(conversation.state);
  const [picking, setPicking] = useState(false);
  const shortcutLabel = useLoad(quickShortcutLabel);
  const box = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLTextAreaElement>(null);
  const focusField = () => field.current?.focus();

  useFitWindow(box);
  useLayoutEffect(() => applyTheme(storedTheme()), []);
  // An answer's end takes the stop button away, and the focus with it.
  useLayoutEffect(() => {
    if (!state.busy) field.current?.focus();
  }, [state.busy]);

  const { hide, paste } = useComingAndGoing(conversation, () => {
    applyTheme(storedTheme());
    void shortcutLabel.reload();
    // At once: any later, and the selection would swallow what a quick hand has typed.
    focusField();
    field.current?.select();
  });

  async function attach(files: LocalFile[], options?: { screen: boolean }) {
    await conversation.attach(files, options);
    focusField();
  }
  const dragging = useFileDrop(attach);
  useNativeEvent<{ path: string; screen: boolean }>("quick-attach", async ({ path, screen }) => {
    const [file] = await readLocalFiles([path]);
    if (file) await attach([{ ...file, name: "ekran.png", type: "image/png" }], { screen });
  });
  // An answer that ended its stream unfinished is followed by the main window, which tells every window of its end.
  useEffect(relayPending, []);
  useWindowEvent("msg-update", (message) => conversation.settle(message));
  // There is no room for a toast here, such as the one about a file that is too large.
  useWindowEvent("toast", (detail) => conversation.showError(friendlyError(detail)));

  // The list gives the focus back to its button when it closes; a model chosen goes on to the question.
  useEscape(picking ? () => setPicking(false) : hide);
  useDomEvent("blur", () => setPicking(false));
  useDomEvent("keydown", (event) => {
    if (!(isMac ? event.metaKey : event.ctrlKey)) return;
    if (event.code === "KeyO") {
      event.preventDefault();
      void conversation.openInMain();
    } else if (event.code === "KeyN") {
      event.preventDefault();
      conversation.reset();
      focusField();
    }
  });

  const answer = state.messages.findLast(({ role }) => role === "assistant");
  return (
    <div ref={box} className={cx("quick", dragging && "dragging")}>
      <InputRow
        conversation={conversation}
        field={field}
        dragging={dragging}
        picking={picking}
        onPicking={setPicking}
        onFiles={attach}
      />
      <AttachmentChips
        attachments={state.attachments}
        uploading={state.uploading > 0}
        onRemove={(url) => conversation.detach(url)}
      />
      {picking && (
        <ModelList
          chosen={state.model}
          onChoose={(model) => {
            conversation.chooseModel(model);
            focusField();
            setPicking(false);
          }}
        />
      )}
      {answer && (
        <Answer key={answer.id} conversation={conversation} answer={answer} busy={state.busy} onPaste={paste} />
      )}
      {state.error && (
        <p className="quick-error err" role="alert">
          {state.error}
        </p>
      )}
      <Footer
        hasMessages={state.messages.length > 0}
        shortcutLabel={shortcutLabel.data}
        onOpen={answer && !state.busy ? () => conversation.openInMain() : undefined}
      />
    </div>
  );
}
