import type { Figure } from "./figure.ts";

export function isMet({ value, floor, goal }: Figure): boolean {
  return value <= ("ratio" in goal ? goal.ratio * floor : goal.value);
}

function row(name: string, ...cells: string[]): string {
  return name.padEnd(48) + cells.map((cell) => cell.padStart(12)).join("");
}

export const HEADING = row("figure", "measured", "floor", "ratio", "goal");

export function describe(figure: Figure): string {
  const { name, unit, value, floor, goal } = figure;
  const amount = (number: number) => `${number.toFixed(number < 10 ? 2 : 0)} ${unit}`;
  const ratio = floor > 0 ? `${(value / floor).toFixed(2)} ×` : "-";
  const measured = [amount(value), amount(floor), ratio];
  const limit = "ratio" in goal ? `${goal.ratio} ×` : amount(goal.value);
  return row(name, ...measured, `≤ ${limit}`, isMet(figure) ? "met" : "MISSED");
}
