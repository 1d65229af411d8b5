import { pluralRu } from "@/shared/text";
import { activeJobText, runningStageText } from "../jobs";
import { secondsText } from "../kit";
import type { DirectorJob, SceneShot } from "./types";

const wasCancelled = ({ error }: DirectorJob) => Boolean(error?.startsWith("Отменено"));

export const videoLengthText = ({ result, duration }: DirectorJob) => secondsText(result?.duration ?? duration);

export function historyStatus(job: DirectorJob): string {
  if (job.status === "done") return videoLengthText(job);
  if (job.status === "draft") return "сценарий";
  if (job.status === "error") return wasCancelled(job) ? "отменено" : "ошибка";
  return activeJobText("director", job);
}

export function progressTitle({ stage, redo, redoMode }: DirectorJob): string {
  const text = runningStageText("director", stage);
  if (!redo?.length) return text ?? "В работе";
  return `${redoMode === "voice" ? "Переозвучка" : "Пересъёмка"}: ${text?.toLowerCase() ?? "в работе"}`;
}

export function shotText({ st }: SceneShot, isRedone: boolean, redoMode: DirectorJob["redoMode"]): string {
  if (st === "done" && !isRedone) return "готова";
  if (st === "error") return "не снялась";
  return redoMode === "voice" ? "озвучивается" : "снимается";
}

export function failureOf(job: DirectorJob) {
  const error = job.error ?? "";
  return {
    title: wasCancelled(job) ? "Съёмка отменена" : "Не получилось",
    reason: error.replace(/^Отменено\.? ?/, ""),
    isRefunded: !/Списано \d/.test(error),
  };
}

/** "сцене 3" or "сценах 1, 4". */
export const sceneNumbersText = (numbers: readonly number[], one: string, several: string) =>
  `${numbers.length === 1 ? one : several} ${numbers.join(", ")}`;

export function missingScenesText(n: number): string {
  const them = pluralRu(n, "неё", "них", "них");
  const failed = pluralRu(n, "сцена не снялась", "сцены не снялись", "сцен не снялись");
  return `${n} ${failed} - ролик собран без ${them}, кредиты за ${them} не списаны. Переснимите ниже.`;
}
