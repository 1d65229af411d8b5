import { cx, Spinner } from "@/shared/ui";
import { useChat } from "../session/context";
import { useSteadyMessages } from "../session/useSteadyMessages";
import { GroupRun } from "./GroupRun";
import { groupMessages, isComparison } from "./groups";
import { useStickToBottom } from "./useStickToBottom";
import "./thread.css";

const RUN_LENGTH = 16;

export function Thread() {
  const groups = groupMessages(useSteadyMessages());
  const compacting = useChat((state) => state.compacting);
  const scrolling = useStickToBottom();
  const runStarts = Array.from({ length: Math.ceil(groups.length / RUN_LENGTH) }, (_, run) => run * RUN_LENGTH);

  return (
    <div className="thread" {...scrolling}>
      <div className={cx("thread-column", groups.some(isComparison) && "wide")}>
        {runStarts.map((start) => (
          <GroupRun
            key={start}
            groups={groups.slice(start, start + RUN_LENGTH)}
            endsThread={start === runStarts.at(-1)}
          />
        ))}
        {compacting && (
          <div className="thread-wait" role="status">
            <Spinner />
            Сжимаю переписку…
          </div>
        )}
      </div>
    </div>
  );
}
