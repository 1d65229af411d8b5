import { type KeyboardEvent, useEffect, useRef, useState } from "react";
import { IconBranch } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { Button, isSubmitKey, TextArea } from "@/shared/ui";
import { editQuestion } from "../session/branches";
import { useChat, useSession } from "../session/context";
import { isBusy } from "../session/state";

export function QuestionEditor({ question }: { question: Message }) {
  const session = useSession();
  const busy = useChat(isBusy);
  const [text, setText] = useState(question.content);
  const field = useRef<HTMLTextAreaElement>(null);
  const cancel = () => session.update({ editingId: null });
  const submit = () => editQuestion(session, question.id, text);

  useEffect(() => {
    const end = field.current?.value.length ?? 0;
    field.current?.focus();
    field.current?.setSelectionRange(end, end);
  }, []);

  function onKeyDown(event: KeyboardEvent) {
    if (event.key === "Escape") cancel();
    else if (isSubmitKey(event)) void submit();
    else return;
    event.preventDefault();
  }

  return (
    <div className="u-edit" data-message-id={question.id}>
      <TextArea ref={field} aria-label="Вопрос" value={text} onChange={setText} onKeyDown={onKeyDown} />
      <div className="hstack wrap">
        <small className="hstack muted">
          <IconBranch size={14} />
          Ответ придёт в новой ветке, эта версия разговора сохранится
        </small>
        <Button variant="ghost" size="sm" onClick={cancel}>
          Отмена
        </Button>
        <Button variant="primary" size="sm" disabled={busy || !text.trim()} onClick={submit}>
          Отправить
        </Button>
      </div>
    </div>
  );
}
