import { namedItems } from "../rules/form";
import { computeTotals, formatRubles } from "../rules/money";
import type { DocItem, Vat } from "../rules/types";
import { amountInWordsRu, isTooLarge, TOO_LARGE } from "../rules/words";

export function TotalsBlock({ items, vat }: { items: DocItem[]; vat: Vat }) {
  const totals = computeTotals(namedItems(items), vat);
  if (totals.lines.length === 0) return null;
  if (isTooLarge(totals.total) || totals.lines.some(({ sum }) => isTooLarge(sum))) {
    return <div className="dt-totals err">{TOO_LARGE}</div>;
  }
  return (
    <div className="dt-totals selectable">
      {vat.mode !== "none" && <span>{`${totals.vatLabel}: ${formatRubles(totals.vat)}`}</span>}
      <b>{`Итого: ${formatRubles(totals.total)}`}</b>
      <small className="muted">{amountInWordsRu(totals.total, { capital: true })}</small>
    </div>
  );
}
