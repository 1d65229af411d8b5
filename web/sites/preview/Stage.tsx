import type { Ref } from "react";
import { IconGlobe } from "@/shared/icons";
import { EmptyState, FailureState, LoadingState, Spinner } from "@/shared/ui";
import { PREVIEW_SANDBOX } from "./buildSitePreview";
import type { ViewportControl } from "./useViewport";
import "./stage.css";

interface Props {
  /** Null while the site has no pages. */
  html: string | null;
  /** A new number loads the document again, though its text is the same. */
  loadNumber: number;
  busy: boolean;
  /** While edits are being saved, a new one would be lost. */
  locked: boolean;
  viewport: ViewportControl;
  frameRef: Ref<HTMLIFrameElement>;
  /** Until the site's chat has loaded, nothing can be said of its pages. */
  chatLoad?: { error: unknown; reload: () => unknown } | null;
}

function NoSite({ busy }: { busy: boolean }) {
  return busy ? (
    <EmptyState
      icon={<Spinner size={26} />}
      title="Собираем сайт…"
      text="Обычно 30-60 секунд. Сайт появится здесь целиком."
    />
  ) : (
    <EmptyState
      icon={<IconGlobe />}
      title="Здесь появится ваш сайт"
      text="Опишите его в чате слева - увидите, как он выглядит на компьютере, планшете и телефоне."
    />
  );
}

function Unloaded({ error, reload }: { error: unknown; reload: () => unknown }) {
  if (!error) return <LoadingState />;
  return <FailureState error={error} icon={<IconGlobe />} onRetry={reload} />;
}

export function Stage({ html, loadNumber, busy, locked, viewport, frameRef, chatLoad }: Props) {
  const { width, height, scale } = viewport.frame;
  return (
    <div ref={viewport.stageRef} className={`sb-stage ${viewport.device}`}>
      {html === null ? (
        chatLoad ? (
          <Unloaded {...chatLoad} />
        ) : (
          <NoSite busy={busy} />
        )
      ) : (
        <div className="sb-frame-box" inert={locked} style={{ width: width * scale, height: height * scale }}>
          <iframe
            key={loadNumber}
            ref={frameRef}
            className="sb-frame"
            title="Предпросмотр сайта"
            sandbox={PREVIEW_SANDBOX}
            srcDoc={html}
            style={{ width, height, transform: scale === 1 ? undefined : `scale(${scale})` }}
          />
        </div>
      )}
    </div>
  );
}
