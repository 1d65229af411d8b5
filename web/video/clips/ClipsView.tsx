import { isJobActive } from "../jobs";
import { clipsText, ToolIntro } from "../kit";
import { type ToolViewProps, useVideoJob, VideoJobScreen } from "../processing";
import { ClipsForm } from "./ClipsForm";
import { ClipsResult } from "./ClipsResult";
import { type ClipOptions, type ClipsJob, type ClipsOutcome, maxClipCount } from "./clips";

const clipCount = (job: ClipsJob) => job.result?.clips?.length ?? 0;

export function ClipsView({ jobId, onScrollTop }: ToolViewProps) {
  const state = useVideoJob<ClipOptions, ClipsOutcome>("clips", jobId);
  const { job, opts, quote } = state;
  const hasClips = job && (job.status === "done" || (isJobActive(job) && clipCount(job) > 0));

  return (
    <>
      <ToolIntro title="Нарезка на Reels и Shorts">
        Длинное видео - 5-10 коротких вертикальных клипов. Модель читает расшифровку и выбирает законченные моменты на
        30-90 секунд с цепляющим началом, а мы собираем 9:16 с субтитрами по словам, заголовком и подписью с хэштегами.
      </ToolIntro>
      <VideoJobScreen
        state={state}
        form={
          job &&
          opts && (
            <ClipsForm opts={opts} maxCount={maxClipCount(job.duration)} model={quote?.model} edit={state.editOpts} />
          )
        }
        result={hasClips && <ClipsResult job={job} count={opts?.count} onReset={state.reset} />}
        describeDone={(done) => clipsText(clipCount(done))}
        onScrollTop={onScrollTop}
      />
    </>
  );
}
