import { memo, useEffect, useState } from "react";
import { cx } from "@/shared/ui";
import { GroupView } from "./GroupView";
import { isSameGroup, type MessageGroup } from "./groups";

interface Props {
  groups: MessageGroup[];
  endsThread: boolean;
}

function useWasPainted(): boolean {
  const [wasPainted, setPainted] = useState(false);
  useEffect(() => {
    // A frame's callbacks run before it is painted, so it takes the next frame to know.
    let frame = requestAnimationFrame(() => {
      frame = requestAnimationFrame(() => setPainted(true));
    });
    return () => cancelAnimationFrame(frame);
  }, []);
  return wasPainted;
}

/**
 * A stretch of a long thread, which React passes over in one step, and so does the engine while it is out of sight.
 * It is laid out once first: with only a guess at its height, the thread would jump as the user scrolls up.
 */
export const GroupRun = memo(
  function GroupRun({ groups, endsThread }: Props) {
    const wasPainted = useWasPainted();
    return (
      <div className={cx("thread-run", wasPainted && !endsThread && "resting")}>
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
