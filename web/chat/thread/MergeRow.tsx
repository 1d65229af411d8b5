import { IconMerge } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { Button } from "@/shared/ui";
import { useChat, useSession } from "../session/context";
import { mergeAnswers } from "../session/otherAnswers";
import { isBusy } from "../session/state";

export function MergeRow({ questionId, answers }: { questionId: string; answers: Message[] }) {
  const session = useSession();
  const busy = useChat(isBusy);
  return (
    <div className="hstack wrap">
      <Button icon={<IconMerge size={14} />} disabled={busy} onClick={() => mergeAnswers(session, questionId, answers)}>
        Склеить в один лучший ответ
      </Button>
      <small className="muted">Ещё одна модель соберёт сильные стороны всех ответов</small>
    </div>
  );
}
