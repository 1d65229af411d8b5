import type { Ref } from "react";
import type { ToolLogEntry } from "@/shared/service";
import "./log.css";

const STATUS_MARKS = new Map<unknown, string>([
  ["pending", "…"],
  ["ok", "✓"],
  ["error", "!"],
  ["blocked", "×"],
  ["denied", "×"],
]);

interface Props {
  log: ToolLogEntry[];
  describe: (entry: ToolLogEntry) => string;
  ref?: Ref<HTMLOListElement>;
}

export function StepList({ log, describe, ref }: Props) {
  return (
    <ol ref={ref} className="agent-steps selectable">
      {log.map((entry) => (
        <li key={entry.id} data-status={entry.status} title={entry.note ?? undefined}>
          <b>{STATUS_MARKS.get(entry.status) ?? "·"}</b>
          <span>{describe(entry)}</span>
          {entry.note && entry.status !== "ok" && <small>{entry.note}</small>}
        </li>
      ))}
    </ol>
  );
}
