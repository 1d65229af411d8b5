import { formatCount } from "@/shared/text";
import type { Stats } from "./types";

const CELLS: [keyof Stats, string][] = [
  ["chats", "чатов"],
  ["users", "людей"],
  ["views", "просмотров"],
  ["fromLink", "по ссылке"],
  ["signups", "регистраций"],
  ["up", "нравится"],
  ["down", "не нравится"],
];

export function StatsGrid({ stats = {} }: { stats?: Stats }) {
  return (
    <div className="as-stats">
      {CELLS.map(([key, label]) => (
        <div key={key}>
          <b>{formatCount(stats[key] ?? 0)}</b>
          <small>{label}</small>
        </div>
      ))}
    </div>
  );
}
