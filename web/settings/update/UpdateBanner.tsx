import { useEffect } from "react";
import { isApp } from "@/shared/env";
import { useExternalStore } from "@/shared/hooks";
import { IconClose, IconRefresh } from "@/shared/icons";
import { Button, cx, IconButton, ProgressBar } from "@/shared/ui";
import { checkForUpdate } from "./check";
import { installUpdate, remindLater } from "./install";
import { type Install, updates } from "./store";
import { progressText } from "./texts";
import "./banner.css";

const FIRST_CHECK_MS = 4000;
const CHECK_INTERVAL_MS = 6 * 3_600_000;

function useAutomaticChecks() {
  useEffect(() => {
    if (!isApp) return;
    const first = setTimeout(() => checkForUpdate(), FIRST_CHECK_MS);
    const later = setInterval(() => checkForUpdate(), CHECK_INTERVAL_MS);
    return () => {
      clearTimeout(first);
      clearInterval(later);
    };
  }, []);
}

function Details({ install, notes }: { install: Install; notes: string }) {
  if (install.phase === "idle") return <small>{notes || "Исправления и новые возможности"}</small>;
  if (install.phase === "error")
    return <small className="upd-err selectable">Не получилось обновиться: {install.text}</small>;
  const { pct } = install.progress;
  return (
    <>
      <small>{progressText(install.progress)}</small>
      <ProgressBar label="Загрузка обновления" percent={pct} className={cx("upd-bar", pct === null && "indet")} />
    </>
  );
}

export function UpdateBanner() {
  const { updateState, pendingUpdate, install, putOff } = useExternalStore(updates);
  useAutomaticChecks();

  // A manual check that failed leaves on offer what the last answered check found.
  const hasNews = ["found", "loading", "error"].includes(updateState.kind) || install.phase === "error";
  if (!pendingUpdate || !hasNews || pendingUpdate.version === putOff) return null;

  return (
    <div className="upd" role="status">
      <span className="icon-tile lime upd-ic">
        <IconRefresh size={16} />
      </span>
      <div className="upd-t">
        <b>Доступна версия {pendingUpdate.version}</b>
        <Details install={install} notes={pendingUpdate.notes} />
      </div>
      {install.phase === "loading" ? (
        install.progress.pct !== 100 && (
          <Button variant="ghost" size="sm" onClick={pendingUpdate.cancel}>
            Отменить
          </Button>
        )
      ) : (
        <div className="upd-actions">
          <Button variant="primary" size="sm" onClick={() => installUpdate(pendingUpdate)}>
            {install.phase === "error" ? "Ещё раз" : "Обновить"}
          </Button>
          <IconButton label="Напомнить позже" onClick={() => remindLater(pendingUpdate)}>
            <IconClose size={15} />
          </IconButton>
        </div>
      )}
    </div>
  );
}
