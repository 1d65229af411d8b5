import { Fragment, useCallback, useLayoutEffect, useRef } from "react";
import { useLatest } from "@/shared/hooks";
import { IconGlobe } from "@/shared/icons";
import { cx, LoadingState, ProgressBar } from "@/shared/ui";
import { isManualEdit } from "../manualEdit";
import { CONTINUE_REQUEST } from "./requests";
import { SiteAssistantMessage } from "./SiteAssistantMessage";
import type { SiteImageRun } from "./thread";
import { UserMessage } from "./UserMessage";
import type { SiteChat } from "./useSiteChat";

function Intro() {
  return (
    <div className="sb-intro">
      <div className="icon-tile lime sb-intro-ic">
        <IconGlobe size={22} />
      </div>
      <b>Опишите сайт</b>
      <p>
        Чем занимаетесь, какие разделы нужны, контакты. Нейросеть соберёт сайт за минуту, справа он появится целиком.
        Дальше правьте словами или прямо на странице: нажмите «Править» и меняйте текст и фото.
      </p>
    </div>
  );
}

function ImageRunNote({ run: { t, done = 0, n } }: { run: SiteImageRun }) {
  return (
    <div className={cx("sb-imgrun", n === undefined && "warn")} role="status">
      {t}
      {n ? <ProgressBar percent={(100 * done) / n} label={t} /> : null}
    </div>
  );
}

export function MessageList({ chat, onOpenFile }: { chat: SiteChat; onOpenFile: (path: string) => void }) {
  const { messages, imageRun, loading, loadError, busy } = chat;
  const list = useRef<HTMLDivElement>(null);

  // biome-ignore lint/correctness/useExhaustiveDependencies: whatever is added moves the end
  useLayoutEffect(() => {
    if (list.current) list.current.scrollTop = list.current.scrollHeight;
  }, [messages, imageRun, loading]);

  // Stable, so that a streamed batch redraws only the answer that grows.
  const latest = useLatest({ onOpenFile, send: chat.send });
  const openFile = useCallback((path: string) => latest.current.onOpenFile(path), [latest]);
  const goOn = useCallback(() => latest.current.send(CONTINUE_REQUEST), [latest]);

  return (
    <div ref={list} className="sb-msgs">
      {/* A failed load is told, with its retry, where the site would be. */}
      {loading ? !loadError && <LoadingState /> : messages.length === 0 && <Intro />}
      {messages.map((message, index) => {
        if (message.role === "user") return <UserMessage key={message.id} message={message} />;
        if (isManualEdit(messages[index - 1])) return null;
        return (
          <Fragment key={message.id}>
            <SiteAssistantMessage message={message} busy={busy} onOpenFile={openFile} onContinue={goOn} />
            {imageRun?.id === message.id && imageRun.t && <ImageRunNote run={imageRun} />}
          </Fragment>
        );
      })}
    </div>
  );
}
