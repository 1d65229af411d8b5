import { useEffect, useRef } from "react";
import { IconChevronRight } from "@/shared/icons";
import type { ToolLogEntry } from "@/shared/service";
import { describeToolCall } from "../log/entries";
import { StepList } from "../log/StepList";

export function RunLog({ log, busy }: { log: ToolLogEntry[]; busy: boolean }) {
  const list = useRef<HTMLOListElement>(null);
  useEffect(() => {
    if (log.length > 0 && list.current) list.current.scrollTop = list.current.scrollHeight;
  }, [log]);

  return (
    <details className="agent-log ab-log" open={busy}>
      <summary>
        {`Действия агента: ${log.length}`}
        <IconChevronRight size={12} />
      </summary>
      <StepList ref={list} log={log} describe={describeToolCall} />
    </details>
  );
}
