import { Segmented } from "@/shared/ui";
import { VAT_RATES } from "../rules/money";
import type { Vat } from "../rules/types";

const MODES: [Vat["mode"], string][] = [
  ["none", "Без НДС"],
  ["in", "НДС в цене"],
  ["over", "НДС сверху"],
];
const RATES = VAT_RATES.map((rate) => [rate, `${rate}%`] as const);

export function VatSwitch({ value, onChange }: { value: Vat; onChange: (vat: Vat) => void }) {
  return (
    <div className="hstack wrap">
      <Segmented label="НДС" value={value.mode} items={MODES} onChange={(mode) => onChange({ ...value, mode })} />
      {value.mode !== "none" && (
        <Segmented
          label="Ставка НДС"
          value={value.rate}
          items={RATES}
          onChange={(rate) => onChange({ ...value, rate })}
        />
      )}
    </div>
  );
}
