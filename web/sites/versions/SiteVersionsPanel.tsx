import { useMemo } from "react";
import { IconEye, IconRetry } from "@/shared/icons";
import type { Message } from "@/shared/service";
import { formatWhen } from "@/shared/text";
import { Button, cx } from "@/shared/ui";
import { Note, Section } from "../panel/parts";
import { type SiteVersion, siteVersions } from "./versions";
import "./versions.css";

interface Props {
  messages: readonly Message[];
  viewing: number | null;
  busy: boolean;
  onView: (idx: number | null) => void;
  onRestore: (version: SiteVersion) => void;
}

export function SiteVersionsPanel({ messages, viewing, busy, onView, onRestore }: Props) {
  const versions = useMemo(() => siteVersions(messages), [messages]);
  if (versions.length === 0) {
    return (
      <Section>
        <Note>Версии появятся после первой сборки сайта.</Note>
      </Section>
    );
  }
  return (
    <Section>
      <Note>
        Каждая правка - отдельная версия. Посмотрите любую и верните одной кнопкой: текущая тоже останется в истории.
      </Note>
      <ol className="sbp-vers">
        {versions.map((version, position) => {
          const { idx, id, at, label, files, manual } = version;
          const isCurrent = position === 0;
          const isViewed = idx === viewing;
          return (
            <li key={id} className={cx(isViewed && "on")}>
              <i className={cx("dot", manual && "m", isCurrent && "now")} />
              <div>
                <b>{isCurrent ? "Сейчас" : formatWhen(at)}</b>
                <span>{manual ? `Вручную: ${label}` : label}</span>
                <small>{files.join(", ")}</small>
                {!isCurrent && (
                  <div className="sp-row">
                    <Button
                      variant="ghost"
                      size="sm"
                      icon={<IconEye size={14} />}
                      onClick={() => onView(isViewed ? null : idx)}
                    >
                      {isViewed ? "Скрыть" : "Посмотреть"}
                    </Button>
                    <Button
                      variant="ghost"
                      size="sm"
                      icon={<IconRetry size={14} />}
                      disabled={busy}
                      onClick={() => onRestore(version)}
                    >
                      Вернуть
                    </Button>
                  </div>
                )}
              </div>
            </li>
          );
        })}
      </ol>
    </Section>
  );
}
