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

/** The start of a text for one plain line, without the signs that fence its formulas. */
const excerpt = (markdown: string, length: number) => markdown.replaceAll("$", "").slice(0, length);

export const runHeading = (run: SolveRun): string =>
  run.mode === "check" ? "Проверка решения" : `${subjectLabel(run)} - решение`;

/** Who solved, why that model, and what it cost. */
export function runByline({ model_id, hard, why, spent }: SolveRun): string {
  const strength = hard ? "сильная модель" : "быстрая модель";
  const choice = why ? `${strength} - ${why}` : strength;
  return dotted(findModel(model_id)?.name ?? model_id, choice, spent?.map(spentLabel).join(", "));
}

const BASE_LENGTH = 200;

export const baseLine = ({ problem }: SolveRun): string =>
  excerpt(problem, BASE_LENGTH) + (problem.length > BASE_LENGTH ? "…" : "");

/** One plain line of at most `most` characters, cut at a word with an ellipsis, so a cut never reads as the whole. */
const shortLine = (markdown: string, most: number) => clipText(markdown.replaceAll("$", ""), most);

export const recentLines = (run: SolveRun) => ({
  title: shortLine(run.problem, 120) || "Задача",
  about: dotted(
    run.mode === "check" ? "Проверка" : subjectLabel(run),
    run.answer && `ответ: ${shortLine(run.answer, 60)}`,
    formatDay(run.created_at),
  ),
});

export const copiedText = ({ solution, answer }: SolveRun): string =>
  answer ? `${solution}\n\nОтвет: ${answer}` : solution;
