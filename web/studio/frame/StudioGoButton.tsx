import { isMac } from "@/shared/env";
import { IconSparkle, IconStop } from "@/shared/icons";
import { Button } from "@/shared/ui";
import type { StudioState } from "../session/useStudio";
import { formatBalance, formatCredits } from "./credits";

interface StudioGoButtonProps {
  st: StudioState;
  price: number;
  disabled: boolean;
  onGo: () => void;
}

export function StudioGoButton({ st, price, disabled, onGo }: StudioGoButtonProps) {
  const balance = st.left !== null && !st.bucket?.unlimited && `Осталось ${formatBalance(st.left)}`;
  return (
    <div className="st-cta">
      {st.busy ? (
        <Button className="st-go" icon={<IconStop size={11} />} onClick={st.stop}>
          Остановить
        </Button>
      ) : (
        <Button className="st-go" icon={<IconSparkle size={15} />} disabled={disabled} onClick={() => onGo()}>
          {st.model.media?.skin?.cta || "Создать"} <em>{formatCredits(price)} кр.</em>
        </Button>
      )}
      <small className="st-cost">
        {balance} · не получилось - вернём · {isMac ? "⌘" : "Ctrl"}+Enter
      </small>
    </div>
  );
}
