import type { Loaded } from "@/shared/hooks";
import { IconCheck, IconSparkle } from "@/shared/icons";
import { cx, LoadView, Placeholder } from "@/shared/ui";
import { RowLines } from "../parts";
import { recentLines, wholeProblem } from "./labels";
import type { SolveRun } from "./types";

interface RecentRunsProps {
  loaded: Loaded<SolveRun[]>;
  current: SolveRun["id"] | undefined;
  onOpen: (id: SolveRun["id"]) => void;
}

/** Without runs there is no heading either; until the service has said so, the heading stands over what comes. */
export function RecentRuns({ loaded, current, onOpen }: RecentRunsProps) {
  if (loaded.data?.length === 0 && !loaded.error) return null;
  return (
    <div className="tl-rows sv-recent">
      <h2 className="v-h">Недавние</h2>
      <LoadView loaded={loaded} placeholder={<Placeholder count={3} />} icon={<IconSparkle />}>
        {(runs) => <RunRows runs={runs} current={current} onOpen={onOpen} />}
      </LoadView>
    </div>
  );
}

function RunRows({ runs, current, onOpen }: Omit<RecentRunsProps, "loaded"> & { runs: SolveRun[] }) {
  return (
    <>
      {runs.map((run) => {
        const lines = recentLines(run);
        return (
          <button
            key={run.id}
            type="button"
            className={cx("card tl-row", run.id === current && "on")}
            title={wholeProblem(run, lines.title)}
            onClick={() => onOpen(run.id)}
          >
            <span className="icon-tile">{run.mode === "check" ? <IconCheck /> : <IconSparkle />}</span>
            <RowLines {...lines} />
          </button>
        );
      })}
    </>
  );
}
