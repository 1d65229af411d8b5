import { IconVideo } from "@/shared/icons";
import { formatDuration } from "@/shared/text";
import { Button } from "@/shared/ui";
import { type Job, JobPrice, JobProgress, runningStageText } from "../jobs";
import { requestsText, upToRequestsText } from "../kit";
import { TOOL_TEXTS } from "./texts";
import { CANCELLED, type JobQuote, type VideoTool } from "./types";

export function VideoJobHeader({ job }: { job: Job }) {
  return (
    <div className="vt-jh">
      <IconVideo size={15} />
      <b className="ellipsis">{job.name}</b>
      <span className="muted">{formatDuration(job.duration)}</span>
    </div>
  );
}

interface VideoJobQuoteProps {
  tool: VideoTool;
  quote: JobQuote | null;
  busy: boolean;
  onStart: () => void;
  onReset: () => void;
}

function requestsNote({ requests, model = "модели" }: JobQuote): string | false {
  return requests > 0 && `+ ${requests > 1 ? upToRequestsText(requests) : requestsText(1)} к ${model}`;
}

export function VideoJobQuote({ tool, quote, busy, onStart, onReset }: VideoJobQuoteProps) {
  return (
    <JobPrice title="Стоимость" quote={quote} extra={quote && requestsNote(quote)} note={TOOL_TEXTS[tool].refund}>
      <Button variant="primary" disabled={busy || !quote} onClick={onStart}>
        {busy ? "Запускаю…" : TOOL_TEXTS[tool].start}
      </Button>
      <Button variant="ghost" disabled={busy} onClick={onReset}>
        Другое видео
      </Button>
    </JobPrice>
  );
}

export function VideoJobProgress({
  tool,
  ...props
}: {
  tool: VideoTool;
  job: Job;
  busy: boolean;
  onCancel: () => void;
}) {
  const { job } = props;
  return (
    <JobProgress
      {...props}
      title={runningStageText(tool, job.stage) ?? "Обрабатываю"}
      header={<VideoJobHeader job={job} />}
    >
      <p className="muted small">
        {TOOL_TEXTS[tool].wait} Приложение можно закрыть: пришлём уведомление в приложение и Telegram, а задача
        останется в списке ниже.
      </p>
    </JobProgress>
  );
}

export function VideoJobFailed({ job, onReset }: { job: Job; onReset: () => void }) {
  const isCancelled = job.error === CANCELLED;
  return (
    <section className="card vt-card vt-fail">
      <VideoJobHeader job={job} />
      <div>
        <b>{isCancelled ? "Задача отменена" : "Не получилось"}</b>
        {!isCancelled && <p className="err selectable">{job.error}</p>}
        <p className="muted">Кредиты и запросы вернулись на счёт.</p>
      </div>
      <Button variant="primary" onClick={onReset}>
        Загрузить видео
      </Button>
    </section>
  );
}
