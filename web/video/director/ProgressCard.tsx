import { ErrorLine } from "@/shared/ui";
import { JobProgress } from "../jobs";
import { progressTitle, shotText } from "./texts";
import type { DirectorJob } from "./types";
import type { Director } from "./useDirector";

export function ProgressCard({ director, job }: { director: Director; job: DirectorJob }) {
  const { busy, cancel, err } = director.jobs;
  const dots = (job.scenes ?? []).map((shot, index) => {
    const isRedone = job.redo?.includes(index) ?? false;
    return { n: index + 1, look: isRedone ? "wait" : shot.st, text: shotText(shot, isRedone, job.redoMode) };
  });

  return (
    <JobProgress
      job={job}
      title={progressTitle(job)}
      busy={busy !== null}
      onCancel={cancel}
      footer={<ErrorLine e={err} />}
    >
      {dots.length > 0 && (
        <ol className="vt-dots" aria-label="Сцены">
          {dots.map(({ n, look, text }) => (
            <li key={n} data-state={look} title={`Сцена ${n}: ${text}`}>
              {n}
            </li>
          ))}
        </ol>
      )}
      <p className="muted small">
        Обычно ролик готов за 5-10 минут: сцены, диктор и музыка делаются одновременно, потом монтаж. Если у поставщика
        сбой, дольше - этап и время видно выше. Приложение можно закрыть - пришлём уведомление в приложение и Telegram.
      </p>
    </JobProgress>
  );
}
