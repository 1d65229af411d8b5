import { findModel, ModelAvatar } from "@/shared/catalog";
import { Markdown } from "@/shared/markdown";
import { cx, ErrorText, TypingDots } from "@/shared/ui";
import type { ArenaAnswer, Vote } from "./contest";

interface Props {
  side: "a" | "b";
  answer: ArenaAnswer | undefined;
  vote: Vote | undefined;
}

function Body({ answer }: Pick<Props, "answer">) {
  if (answer?.error) return <ErrorText error={answer.error} />;
  if (answer?.text) return <Markdown text={answer.text} streaming={!answer.done} />;
  return answer?.done ? null : <TypingDots />;
}

export function AnswerColumn({ side, answer, vote }: Props) {
  const model = findModel(answer?.model);
  return (
    <article className={cx("card arena-answer", vote === side && "won")}>
      <h2>
        {vote && model && <ModelAvatar model={model} size={20} />}
        <span className="ellipsis">{vote ? (model?.name ?? answer?.model) : `Ответ ${side.toUpperCase()}`}</span>
      </h2>
      <Body answer={answer} />
    </article>
  );
}
