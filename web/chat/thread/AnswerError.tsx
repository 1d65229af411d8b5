import { errorAdvice, errorHeadline } from "@/shared/errors";
import { IconRetry, IconSwap } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { Button } from "@/shared/ui";
import { useChat, useSession } from "../session/context";
import { retryAnswer } from "../session/otherAnswers";
import { isBusy, isTextModel } from "../session/state";

export function AnswerError({ answer, questionId, multi }: { answer: Message; questionId?: string; multi: boolean }) {
  const session = useSession();
  const busy = useChat(isBusy);
  const headline = errorHeadline(answer.error);
  const advice = errorAdvice(answer.error);

  return (
    <div className="err-card a-error">
      <b>{headline}</b>
      {advice !== headline && <p className="muted selectable">{advice}</p>}
      {questionId && (
        <fieldset className="hstack wrap" disabled={busy}>
          <Button size="sm" icon={<IconRetry size={14} />} onClick={() => retryAnswer(session, answer, questionId)}>
            Повторить
          </Button>
          {!multi && isTextModel(answer.model_id) && (
            <Button
              size="sm"
              icon={<IconSwap size={14} />}
              onClick={() => session.update({ picker: { mode: "other", questionId, replace: answer.id } })}
            >
              На другой модели
            </Button>
          )}
        </fieldset>
      )}
    </div>
  );
}
