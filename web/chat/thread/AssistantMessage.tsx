import { memo } from "react";
import { AgentActionLog, ServiceToolsLog } from "@/agent";
import { findModel, ModelAvatar } from "@/shared/catalog";
import type { Message } from "@/shared/service";
import { cx, Spinner, TypingDots } from "@/shared/ui";
import { useGrowingAnswer } from "../session/useSteadyMessages";
import { AnswerActions } from "./AnswerActions";
import { AnswerBody } from "./AnswerBody";
import { AnswerError } from "./AnswerError";
import { MediaTile } from "./MediaTile";
import { Reasoning } from "./Reasoning";
import { Sources } from "./Sources";
import "./answer.css";

const MOST_MEDIA_COLUMNS = 4;

interface Props {
  message: Message;
  /** The question of its group. */
  questionId?: string;
  /** That question has several plain answers. */
  multi: boolean;
}

export const AssistantMessage = memo(function AssistantMessage({ message: listed, questionId, multi }: Props) {
  const message = useGrowingAnswer(listed);
  const { id, status, content, reasoning, media, sources, params } = message;
  const model = findModel(message.model_id);
  const streaming = status === "streaming";

  return (
    <article className={cx("a-msg", streaming && "live")} data-message-id={id} aria-busy={streaming}>
      <div className="a-who">
        <ModelAvatar model={model} size={18} />
        <b>{model?.name ?? "Модель"}</b>
        {params?.auto && !multi && <small className="muted ellipsis">Авто: {params.auto}</small>}
      </div>
      <AgentActionLog log={params?.agent?.log} live={streaming} />
      <ServiceToolsLog log={params?.mcp?.log} live={streaming} />
      {reasoning && <Reasoning text={reasoning} thinking={streaming && !content} />}
      {streaming && !content && !reasoning && <TypingDots />}
      {content && <AnswerBody message={message} results={!multi && !params?.merged} />}
      {media.length > 0 && (
        <div className="tiles" data-count={Math.min(media.length, MOST_MEDIA_COLUMNS)}>
          {media.map((item) => (
            <MediaTile key={item.url} item={item} />
          ))}
        </div>
      )}
      {status === "pending" && (
        <div className="thread-wait" role="status">
          <Spinner />
          Генерация идёт - пришлём уведомление, когда будет готово
        </div>
      )}
      {status === "error" && <AnswerError answer={message} questionId={message.group_id ?? questionId} multi={multi} />}
      {sources.length > 0 && <Sources sources={sources} />}
      {(status === "done" || status === "error") && <AnswerActions answer={message} multi={multi} />}
    </article>
  );
});
