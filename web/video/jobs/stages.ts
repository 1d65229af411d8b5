import type { Job, JobTool } from "./types";

const JOB_STAGE_TEXTS = new Map([
  ["queued", "В очереди"],
  ["audio", "Извлекаю звук"],
  ["stt", "Расшифровываю речь"],
  ["pick", "Выбираю лучшие моменты"],
  ["translate", "Перевожу"],
  ["tts", "Озвучиваю реплики"],
  ["fit", "Подгоняю по времени"],
  ["music", "Пишу музыку"],
  ["scenes", "Снимаю сцены"],
  ["voice", "Озвучиваю диктора"],
  ["done", "Готово"],
]);

const RENDER_TEXTS: Record<JobTool, string> = {
  clips: "Собираю клипы",
  dub: "Свожу звук и собираю видео",
  director: "Монтирую ролик",
};

/** A stage is an id, which may be followed by a count: "scenes:3/7". */
export function jobStageText(tool: JobTool, stage: string): string | undefined {
  const [id = ""] = stage.split(":");
  if (id === "render") return RENDER_TEXTS[tool];
  const count = stage.slice(id.length).match(/^:(\d+)\/(\d+)$/);
  if (count && id === "scenes") return `Снимаю сцену ${count[1]} из ${count[2]}`;
  if (count && id === "voice") return `Озвучиваю реплику ${count[1]} из ${count[2]}`;
  return JOB_STAGE_TEXTS.get(id);
}

export const runningStageText = (tool: JobTool, stage: Job["stage"]) => jobStageText(tool, stage || "queued");

export const isJobActive = (job: Pick<Job, "status"> | null | undefined) =>
  job?.status === "queued" || job?.status === "running" || job?.status === "cancelling";

export const progressText = (job: Pick<Job, "progress">) => `${Math.round(job.progress ?? 0)}%`;

/** How a history describes a job that is still at work. */
export const activeJobText = (tool: JobTool, job: Job) =>
  `${runningStageText(tool, job.stage) ?? "в работе"} · ${progressText(job)}`;

const STATUSES = new Set<unknown>(["draft", "queued", "running", "cancelling", "done", "error"]);
const isOptional = (value: unknown, type: "string" | "number") =>
  value === undefined || value === null || typeof value === type;

/**
 * A job in another form than the service's would replace the open one with something that no card can show, and
 * would end its polling, so a reply that holds one counts as no reply.
 */
export function isJob(value: unknown): value is Job {
  if (typeof value !== "object" || value === null) return false;
  const { id, status, stage, progress, eta, error } = value as Record<string, unknown>;
  return (
    typeof id === "string" &&
    STATUSES.has(status) &&
    isOptional(stage, "string") &&
    isOptional(progress, "number") &&
    isOptional(eta, "number") &&
    isOptional(error, "string")
  );
}
