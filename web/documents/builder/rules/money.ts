// Rubles appear only at the edges: every sum is worked out in whole kopecks.
import type { DocItem, Vat } from "./types.ts";

export const VAT_RATES = [22, 10, 7, 5, 0];

const NO_BREAK_SPACE = "\u00a0";

export const numberOrZero = (value: unknown): number => (Number.isFinite(Number(value)) ? Number(value) : 0);

/** What the user typed, such as "45 000,5". */
export const parseDecimal = (text: string): number => numberOrZero(text.replace(/\s/g, "").replace(",", "."));

/** The epsilon lifts 1.005, which is stored just below itself. The formula must stay the same as the service's. */
export const toKopecks = (amount: number | string): number =>
  Math.round(numberOrZero(amount) * 100 + Number.EPSILON * 100);

const fromKopecks = (kopecks: number): number => kopecks / 100;

const roundToKopecks = (amount: number): number => fromKopecks(toKopecks(amount));

// Unlike `toFixed`, it never falls back on an exponent.
const TWO_DECIMALS = new Intl.NumberFormat("en", {
  useGrouping: false,
  minimumFractionDigits: 2,
  maximumFractionDigits: 2,
});

/**
 * The digits of an amount, and whether it is below zero once rounded. The figure and the words are both made of them:
 * past about 70 trillion rubles a double no longer holds every kopeck, and the two would otherwise disagree.
 */
export function digitsOf(amount: number): { negative: boolean; rubles: string; kopecks: string } {
  const [rubles = "0", kopecks = "00"] = TWO_DECIMALS.format(roundToKopecks(Math.abs(amount))).split(".");
  return { negative: amount < 0 && /[1-9]/.test(rubles + kopecks), rubles, kopecks };
}

/** "1 234,50" */
export function formatAmount(amount: number): string {
  const { negative, rubles, kopecks } = digitsOf(amount);
  return `${negative ? "-" : ""}${rubles.replace(/\B(?=(\d{3})+$)/g, NO_BREAK_SPACE)},${kopecks}`;
}

export const formatRubles = (amount: number): string => `${formatAmount(amount)}${NO_BREAK_SPACE}₽`;

/** Rounded in plain doubles, as the service does it, so that the screen shows the sum that the document will carry. */
const lineKopecks = ({ qty, price }: DocItem): number => Math.round(numberOrZero(qty) * toKopecks(price));

export interface Totals {
  lines: (DocItem & { sum: number })[];
  net: number;
  vat: number;
  total: number;
  vatLabel: string;
}

/** VAT is worked out once, on the sum of the document, never line by line. */
export function computeTotals(items: readonly DocItem[], { mode, rate }: Vat): Totals {
  let sum = 0;
  const lines = items.map((item) => {
    const kopecks = lineKopecks(item);
    sum += kopecks;
    return { ...item, qty: numberOrZero(item.qty), price: numberOrZero(item.price), sum: fromKopecks(kopecks) };
  });
  const percent = mode === "none" ? 0 : Math.max(0, numberOrZero(rate));
  const vat = Math.round((sum * percent) / (mode === "in" ? 100 + percent : 100));
  const total = mode === "over" ? sum + vat : sum;
  return {
    lines,
    net: fromKopecks(total - vat),
    vat: fromKopecks(vat),
    total: fromKopecks(total),
    vatLabel: { none: "Без НДС", in: `В том числе НДС ${percent}%`, over: `НДС ${percent}%` }[mode],
  };
}
