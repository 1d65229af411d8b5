import { IconRetry } from "@/shared/icons";
import { Button } from "@/shared/ui";
import type { Generation } from "../session/types";
import "./feed.css";

export function GenerationError({ g, onAgain, busy }: { g: Generation; onAgain: () => void; busy: boolean }) {
  return (
    <div className="err-card st-error">
      <b>Не получилось</b>
      <span className="selectable">{g.a.error || "Модель не справилась"}</span>
      <small className="muted">Кредиты не списаны</small>
      <Button size="sm" icon={<IconRetry size={13} />} disabled={busy} onClick={() => onAgain()}>
        Повторить
      </Button>
    </div>
  );
}
