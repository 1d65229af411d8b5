import { useState } from "react";
import { menuSpot } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useCopy } from "@/shared/hooks";
import { IconBookmark, IconCheck, IconCopy, IconDownload, IconRetry, IconSwap } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { IconButton, VariantPager } from "@/shared/ui";
import { postNote } from "../api";
import { useChat, useSession } from "../session/context";
import { retryAnswer, switchVariant } from "../session/otherAnswers";
import { isBusy } from "../session/state";
import { showExportMenu } from "./exportAnswer";

const ICON_SIZE = 15;

function CopyAction({ text }: { text: string }) {
  const { copied, copy } = useCopy();
  return (
    <IconButton label="Копировать ответ" onClick={() => copy(text)}>
      {copied ? <IconCheck size={ICON_SIZE} /> : <IconCopy size={ICON_SIZE} />}
    </IconButton>
  );
}

function NoteAction({ answerId }: { answerId: string }) {
  const [isSaved, setSaved] = useState(false);
  const [save] = useAction(async () => {
    await postNote(answerId);
    setSaved(true);
    toast("Сохранено в заметки");
  });
  return (
    <IconButton label="В заметки" onClick={() => save()}>
      {isSaved ? <IconCheck size={ICON_SIZE} /> : <IconBookmark size={ICON_SIZE} />}
    </IconButton>
  );
}

export function AnswerActions({ answer, multi }: { answer: Message; multi: boolean }) {
  const { id, content, group_id: questionId } = answer;
  const session = useSession();
  const busy = useChat(isBusy);
  const variants = useChat(({ meta }) => meta.alts[id]);
  const isDone = answer.status === "done";

  return (
    <div className="a-actions">
      {variants && variants.total > 1 && (
        <VariantPager
          label="Варианты ответа"
          n={variants.n}
          total={variants.total}
          disabled={busy}
          onGo={(wanted) => switchVariant(session, id, wanted)}
        />
      )}
      {content && <CopyAction text={content} />}
      {isDone && questionId && (
        <IconButton label="Ответить заново" disabled={busy} onClick={() => retryAnswer(session, answer, questionId)}>
          <IconRetry size={ICON_SIZE} />
        </IconButton>
      )}
      {isDone && content && (
        <>
          <NoteAction answerId={id} />
          <IconButton label="Экспорт" onClick={(event) => showExportMenu(id, menuSpot(event))}>
            <IconDownload size={ICON_SIZE} />
          </IconButton>
        </>
      )}
      {isDone && questionId && !multi && (
        <button
          type="button"
          className="ico labelled"
          title="Спросить другую модель - она увидит вопрос и историю"
          disabled={busy}
          onClick={() => session.update({ picker: { mode: "other", questionId } })}
        >
          <IconSwap size={ICON_SIZE} />
          Другая модель
        </button>
      )}
    </div>
  );
}
