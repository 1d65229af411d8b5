import type { Quota } from "@/shared/service";

export interface BarRow {
  label: string;
  left: number;
  limit: number;
  unlimited?: boolean;
}

export type QuotaRow = BarRow | { label: string; usedPercent: number };

const LABELS = new Map([
  ["fast", "Быстрые модели"],
  ["top", "Топ-модели"],
  ["premium", "Рассуждения"],
  ["media", "Кредиты на медиа"],
]);

/** The buckets of a pool all tell the same figure, so one speaks for them. */
const isShown = ({ limit, packLeft = 0, pool, bucket }: Quota) =>
  (limit > 0 || packLeft > 0) && (!pool || bucket === "fast");

function rowOf({ bucket, left, limit, unlimited, pool, pct, packLeft, packTotal }: Quota): QuotaRow {
  if (pool) return { label: "Текстовые модели", usedPercent: pct ?? 0 };
  return { label: LABELS.get(bucket) ?? bucket, left, limit: limit + (packTotal ?? packLeft ?? 0), unlimited };
}

export function quotaRows(quotas: Quota[]): QuotaRow[] {
  const trial = quotas.find((quota) => quota.trial);
  if (trial) return [{ label: "Бесплатные запросы на любые модели", left: trial.left, limit: trial.limit }];
  return quotas.filter(isShown).map(rowOf);
}
