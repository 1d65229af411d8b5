import { findModel } from "@/shared/catalog";
import { clipText, formatDay, formatDecimal, pluralRu } from "@/shared/text";
import { dotted } from "../dotted";
import type { SolveRun, Spent } from "./types";

const SUBJECT_LABELS = new Map([
  ["math", "Математика"],
  ["physics", "Физика"],
  ["chemistry", "Химия"],
]);

const subjectLabel = ({ subject = "other" }: SolveRun) => SUBJECT_LABELS.get(subject) ?? "Задача";

/** The word after the amount. A share of a request reads as a fraction does: "0,5 топ-запроса". */
const SPENT_LABELS = new Map<string, (amount: number) => string>([
  ["fast", (amount) => pluralRu(amount, "быстрый запрос", "быстрых запроса", "быстрых запросов")],
  ["top", (amount) => `топ-${pluralRu(amount, "запрос", "запроса", "запросов")}`],
  ["premium", () => "рассужд."],
  ["media", () => "кр."],
]);

function spentLabel({ bucket, units }: Spent): string {
  // As shown, so that the word agrees with the printed number.
  const amount = Math.round(units * 10) / 10;
  const word = SPENT_LABELS.get(bucket)?.(amount);
  return `-${formatDecimal(amount)}${word ? ` ${word}` : ""}`;
}

/** The start of a text for one plain line, without the signs that fence its formulas, cut at a word with an ellipsis. */
const excerpt = (markdown: string, length: number) => clipText(markdown.replaceAll("$", ""), length);

export const runHeading = (run: SolveRun): string =>
  run.mode === "check" ? "Проверка решения" : `${subjectLabel(run)} - решение`;

/** Who solved, why that model, and what it cost. */
export function runByline({ model_id, hard, why, spent }: SolveRun): string {
  const strength = hard ? "сильная модель" : "быстрая модель";
  const choice = why ? `${strength} - ${why}` : strength;
  return dotted(findModel(model_id)?.name ?? model_id, choice, spent?.map(spentLabel).join(", "));
}

const BASE_LENGTH = 200;

export const baseLine = ({ problem }: SolveRun): string => excerpt(problem, BASE_LENGTH);

/** The whole problem on one line, as the tooltip of a `shown` line that cuts it; none where nothing was cut. */
export function wholeProblem({ problem }: SolveRun, shown: string): string | undefined {
  const whole = excerpt(problem, Number.POSITIVE_INFINITY);
  return whole === shown ? undefined : whole;
}

export const recentLines = (run: SolveRun) => ({
  title: excerpt(run.problem, 120) || "Задача",
  about: dotted(
    run.mode === "check" ? "Проверка" : subjectLabel(run),
    run.answer && `ответ: ${excerpt(run.answer, 60)}`,
    formatDay(run.created_at),
  ),
});

export const copiedText = ({ solution, answer }: SolveRun): string =>
  answer ? `${solution}\n\nОтвет: ${answer}` : solution;
