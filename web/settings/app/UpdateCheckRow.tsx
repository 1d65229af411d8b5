import { IconRefresh } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { checkForUpdate } from "../update/check";
import { type UpdateState, useUpdateState } from "../update/store";

function statusText(state: UpdateState): string {
  switch (state.kind) {
    case "latest":
      return "Установлена последняя версия";
    case "found":
      return `Доступна версия ${state.version} - кнопка «Обновить» внизу справа`;
    case "loading":
      return "Скачиваем обновление…";
    case "error":
      return `Не получилось проверить: ${state.message}`;
    case "browser":
      return "Обновления проверяются в приложении";
    case "idle":
    case "checking":
      return "";
  }
}

export function UpdateCheckRow() {
  const state = useUpdateState();
  const isChecking = state.kind === "checking";
  return (
    <div className="set-row upd-check">
      <Button
        size="sm"
        icon={<IconRefresh size={13} />}
        busy={isChecking}
        disabled={state.kind === "loading"}
        onClick={() => checkForUpdate(true)}
      >
        {isChecking ? "Проверяем…" : "Проверить обновления"}
      </Button>
      <small className={state.kind === "error" ? "err" : "muted"} aria-live="polite">
        {statusText(state)}
      </small>
    </div>
  );
}
