import { IconClock } from "@/shared/icons";
import { formatWhen } from "@/shared/text";
import { Button } from "@/shared/ui";

interface Props {
  at: number;
  busy: boolean;
  onRestore: () => void;
  onClose: () => void;
}

export function VersionBar({ at, busy, onRestore, onClose }: Props) {
  return (
    <div className="sb-verbar">
      <span className="sb-editnote">
        <IconClock size={14} />
        Версия от {formatWhen(at)}
      </span>
      <div className="sb-bar-end">
        <Button variant="primary" size="sm" disabled={busy} onClick={onRestore}>
          Вернуть эту версию
        </Button>
        <Button variant="ghost" size="sm" onClick={onClose}>
          К текущей
        </Button>
      </div>
    </div>
  );
}
