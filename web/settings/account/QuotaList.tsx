import type { Quota } from "@/shared/service";
import { formatCount } from "@/shared/text";
import { ProgressBar } from "@/shared/ui";
import { type BarRow, quotaRows } from "./quotas";

function QuotaBar({ label, left, limit, unlimited }: BarRow) {
  return (
    <li>
      <span>{label}</span>
      <b>
        {formatCount(Math.floor(left))} из {formatCount(limit)}
        {unlimited && " сегодня"}
      </b>
      {!unlimited && <ProgressBar label={label} percent={limit > 0 ? (left / limit) * 100 : 0} />}
    </li>
  );
}

export function QuotaList({ quotas }: { quotas: Quota[] }) {
  return (
    <ul className="quota">
      {quotaRows(quotas).map((row) =>
        "usedPercent" in row ? (
          <li key={row.label}>
            <span>{row.label}</span>
            <b>использовано {row.usedPercent}%</b>
          </li>
        ) : (
          <QuotaBar key={row.label} {...row} />
        ),
      )}
    </ul>
  );
}
