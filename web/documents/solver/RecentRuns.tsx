import { IconCheck, IconSparkle } from "@/shared/icons";
import { cx } from "@/shared/ui";
import { RowLines } from "../parts";
import { recentLines } from "./labels";
import type { SolveRun } from "./types";

interface RecentRunsProps {
  runs: SolveRun[];
  current: SolveRun["id"] | undefined;
  onOpen: (id: SolveRun["id"]) => void;
}

export function RecentRuns({ runs, current, onOpen }: RecentRunsProps) {
  if (runs.length === 0) return null;
  return (
    <div className="tl-rows sv-recent">
      <h2 className="v-h">Недавние</h2>
      {runs.map((run) => (
        <button
          key={run.id}
          type="button"
          className={cx("card tl-row", run.id === current && "on")}
          onClick={() => onOpen(run.id)}
        >
          <span className="icon-tile">{run.mode === "check" ? <IconCheck /> : <IconSparkle />}</span>
          <RowLines {...recentLines(run)} />
        </button>
      ))}
    </div>
  );
}
