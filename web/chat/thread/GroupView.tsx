import { memo } from "react";
import { IconMerge } from "@/shared/icons";
import { cx } from "@/shared/ui";
import { CompactNotice } from "../compaction/CompactNotice";
import { AssistantMessage } from "./AssistantMessage";
import { canMerge, isSameGroup, type MessageGroup, mergedAnswers, plainAnswers } from "./groups";
import { MergeRow } from "./MergeRow";
import { NextSteps } from "./NextSteps";
import { UserMessage } from "./UserMessage";

interface Props {
  group: MessageGroup;
  /** Nothing follows it in the thread. */
  last: boolean;
}

export const GroupView = memo(
  function GroupView({ group, last }: Props) {
    const { question, notice, compacted } = group;
    const plain = plainAnswers(group);
    const merged = mergedAnswers(group);
    const multi = plain.length > 1;
    const only = multi ? undefined : plain[0];

    return (
      <div
        className={cx("group", compacted && "compacted", last && "last")}
        title={compacted ? "Сообщение до сжатия: модель видит его через резюме" : undefined}
      >
        {notice && <CompactNotice message={notice} />}
        {question && <UserMessage message={question} />}
        {plain.length > 0 && (
          <div className={cx("answers", multi && "multi")}>
            {plain.map((answer) => (
              <AssistantMessage key={answer.id} message={answer} questionId={question?.id} multi={multi} />
            ))}
          </div>
        )}
        {last && only && merged.length === 0 && <NextSteps answer={only} />}
        {question && canMerge(group) && <MergeRow questionId={question.id} answers={plain} />}
        {merged.length > 0 && (
          <section className="merged">
            <h3>
              <IconMerge size={14} />
              Сводный ответ
            </h3>
            {merged.map((answer) => (
              <AssistantMessage key={answer.id} message={answer} questionId={question?.id} multi={multi} />
            ))}
          </section>
        )}
      </div>
    );
  },
  (a, b) => a.last === b.last && isSameGroup(a.group, b.group),
);
