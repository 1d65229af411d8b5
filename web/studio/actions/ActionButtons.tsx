import type { MediaItem } from "@/shared/service";
import { Button, cx } from "@/shared/ui";
import { formatCredits } from "../frame/credits";
import { resultKey } from "../session/generations";
import type { Generation } from "../session/types";
import { ActionIcon } from "./ActionIcon";
import type { ResultActions } from "./useResultActions";
import "./actions.css";

interface ActionButtonsProps {
  a: ResultActions;
  g: Generation;
  index: number;
  item: MediaItem;
  busy: boolean;
}

/** A priced button for each action that a result offers. The tool gives them their row. */
export function ActionButtons({ a, g, index, item, busy }: ActionButtonsProps) {
  return a.list(g, item).map((act) => {
    const price = a.cost({ act, x: item });
    const isOpen = a.sheet?.key === resultKey(g, index) && a.sheet.act.id === act.id;
    return (
      <Button
        key={act.id}
        variant="ghost"
        size="sm"
        className={cx("st-act", isOpen && "on")}
        title={act.hint}
        icon={<ActionIcon id={act.id} />}
        disabled={busy}
        onClick={() => a.open(g, index, item, act)}
      >
        {act.label} {price !== null && <small>{formatCredits(price)} кр.</small>}
      </Button>
    );
  });
}
