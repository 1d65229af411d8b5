import { formatDuration } from "@/shared/text";
import { activeJobText, JobHistory } from "../jobs";
import { dotted } from "../kit";
import { CANCELLED, type VideoJob, type VideoTool } from "./types";

interface VideoJobHistoryProps<Options, Result> {
  tool: VideoTool;
  loaded: { data: VideoJob<Options, Result>[] | undefined; error: unknown; reload: () => unknown };
  /** The open job. */
  current: string | undefined;
  /** What is said of a finished job: the tool's own outcome. */
  describeDone: (job: VideoJob<Options, Result>) => string | undefined;
  busy: boolean;
  onPick: (id: string) => void;
  onRemove: (id: string) => void;
}

export function VideoJobHistory<Options, Result>({
  tool,
  describeDone,
  ...rest
}: VideoJobHistoryProps<Options, Result>) {
  function statusText(job: VideoJob<Options, Result>): string | undefined {
    if (job.status === "done") return describeDone(job);
    if (job.status === "error") return job.error === CANCELLED ? "отменено" : "ошибка";
    return job.status === "draft" ? "не запущено" : activeJobText(tool, job);
  }

  return (
    <JobHistory
      title="Ваши задачи"
      describe={(job) => dotted(formatDuration(job.duration), statusText(job))}
      {...rest}
    />
  );
}
