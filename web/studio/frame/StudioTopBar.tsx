import { type CSSProperties, use, useState } from "react";
import { KIND_TITLES, type MediaKind } from "@/shared/catalog";
import { IconClock, IconPlus } from "@/shared/icons";
import { Button, cx, StudioHeaderContext } from "@/shared/ui";
import type { StudioState } from "../session/useStudio";
import { KIND_ACCENTS, KIND_ICONS } from "./colours";
import { formatBalance } from "./credits";
import { StudioSessionList } from "./StudioSessionList";
import "./frame.css";

export function KindLabel({ kind }: { kind: MediaKind }) {
  const KindIcon = KIND_ICONS[kind];
  return (
    <span className="st-kind" style={{ "--h": KIND_ACCENTS[kind] } as CSSProperties}>
      <i>
        <KindIcon size={15} />
      </i>
      <b>{KIND_TITLES[kind]}</b>
    </span>
  );
}

export function StudioTopBar({ st }: { st: StudioState }) {
  const header = use(StudioHeaderContext);
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);

  return (
    <header className="bar st-top" data-drag-region>
      {header ?? <KindLabel kind={st.kind} />}
      <span className="bar-sp" data-drag-region />
      <Button
        variant="ghost"
        className={cx("bar-btn", anchor && "on")}
        title="Прошлые сессии этой студии"
        aria-label="История"
        aria-expanded={anchor !== null}
        icon={<IconClock size={15} />}
        onClick={(event) => setAnchor(anchor ? null : event.currentTarget)}
      >
        <span>История</span>
        {st.sessions.length > 0 && <small className="st-count">{st.sessions.length}</small>}
      </Button>
      {anchor && <StudioSessionList st={st} anchor={anchor} onClose={() => setAnchor(null)} />}
      <Button
        variant="ghost"
        className="bar-btn"
        title="Начать с чистого листа - прошлые результаты останутся в истории"
        aria-label="Новая сессия"
        icon={<IconPlus size={15} />}
        onClick={() => st.setChatId(null)}
      >
        <span>Новая сессия</span>
      </Button>
      {st.bucket && (
        <span className="st-credits" title="Кредиты на картинки, видео, музыку и озвучку">
          {st.bucket.unlimited ? "Безлимит" : formatBalance(st.left ?? 0)}
        </span>
      )}
    </header>
  );
}
