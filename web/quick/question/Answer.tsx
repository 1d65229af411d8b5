import { lazy, type ReactNode, Suspense } from "react";
import { findModel, ModelAvatar } from "@/shared/catalog";
import { errorAdvice, errorHeadline } from "@/shared/errors";
import { IconArrowUp, IconRetry, IconSwap } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { Button, CopyButton, TypingDots } from "@/shared/ui";
import type { Conversation } from "./Conversation";
import { anotherModel, modelName } from "./models";

// This page loads at every start and may never be asked anything.
const Markdown = lazy(async () => ({ default: (await import("@/shared/markdown")).Markdown }));

interface Props {
  conversation: Conversation;
  answer: Message;
  busy: boolean;
  onPaste: (text: string) => void;
}

export function Answer({ conversation, answer, busy, onPaste }: Props) {
  const { content, sources, status, model_id } = answer;
  const isAwaited = content === "" && (status === "streaming" || status === "pending");
  return (
    // The buttons wait for the renderer too, or the text would push them from under the pointer.
    <Suspense
      fallback={
        <AnswerBox modelId={model_id}>
          <TypingDots />
        </AnswerBox>
      }
    >
      <AnswerBox modelId={model_id}>
        {isAwaited && <TypingDots />}
        {/* Also while it is empty, so that the renderer has loaded when the first words come. */}
        <Markdown text={content} sources={sources} streaming={status === "streaming" && !isAwaited} />
      </AnswerBox>
      {status === "error" && <Failure conversation={conversation} answer={answer} busy={busy} />}
      {status === "done" && content && !busy && (
        <div className="quick-actions">
          <CopyButton text={content} />
          <Button
            variant="ghost"
            size="sm"
            icon={<IconArrowUp size={14} />}
            title="Вставить ответ туда, где вы были до быстрого вопроса"
            onClick={() => onPaste(content)}
          >
            Вставить в приложение
          </Button>
        </div>
      )}
    </Suspense>
  );
}

function AnswerBox({ modelId, children }: { modelId: Message["model_id"]; children: ReactNode }) {
  return (
    <section className="quick-answer" aria-label="Ответ">
      <header>
        <ModelAvatar model={findModel(modelId)} size={18} />
        {modelName(modelId)}
      </header>
      {children}
    </section>
  );
}

function Failure({ conversation, answer, busy }: Omit<Props, "onPaste">) {
  function askAnother() {
    const model = anotherModel(answer.model_id);
    conversation.chooseModel(model);
    void conversation.retry(answer, model);
  }

  return (
    <div className="quick-failure" role="alert">
      <b>{errorHeadline(answer.error)}</b>
      <p className="muted">{errorAdvice(answer.error)}</p>
      {answer.group_id && (
        <div className="hstack">
          <Button size="sm" icon={<IconRetry size={14} />} disabled={busy} onClick={() => conversation.retry(answer)}>
            Повторить
          </Button>
          <Button size="sm" icon={<IconSwap size={14} />} disabled={busy} onClick={askAnother}>
            Другая модель
          </Button>
        </div>
      )}
    </div>
  );
}
