import { memo } from "react";
import { cx, Spinner } from "@/shared/ui";
import { useChat, useMessages } from "../session/context";
import { GroupView } from "./GroupView";
import { groupMessages, isComparison, isSameGroup, type MessageGroup } from "./groups";
import { useStickToBottom } from "./useStickToBottom";
import "./thread.css";

/** Groups are drawn in runs, so that React and the layout pass over a long chat in a few steps. */
const RUN_LENGTH = 16;

interface RunProps {
  groups: MessageGroup[];
  endsThread: boolean;
}

const GroupRun = memo(
  function GroupRun({ groups, endsThread }: RunProps) {
    return (
      <div className="thread-run">
        {groups.map((group) => (
          <GroupView key={group.key} group={group} last={endsThread && group === groups.at(-1)} />
        ))}
      </div>
    );
  },
  (a, b) =>
    a.endsThread === b.endsThread &&
    a.groups.length === b.groups.length &&
    a.groups.every((group, index) => isSameGroup(group, b.groups[index])),
);

export function Thread() {
  const groups = groupMessages(useMessages((messages) => messages));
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
