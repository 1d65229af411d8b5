import { LANGUAGE_NAMES, ToolIntro } from "../kit";
import { type ToolViewProps, useVideoJob, VideoJobScreen } from "../processing";
import { DubForm } from "./DubForm";
import { DubResult } from "./DubResult";
import type { DubOptions, DubOutcome } from "./dub";

export function DubView({ jobId, onScrollTop }: ToolViewProps) {
  const state = useVideoJob<DubOptions, DubOutcome>("dub", jobId);
  const { job, opts } = state;
  return (
    <>
      <ToolIntro title="Дубляж видео">
        Речь в видео - перевод на другой язык и новая озвучка. Перевод подгоняется под длину каждой реплики, голос
        подбирается по полу спикера, оригинальный звук приглушается под новым голосом. Субтитры .srt - в подарок.
      </ToolIntro>
      <VideoJobScreen
        state={state}
        form={opts && <DubForm opts={opts} edit={state.editOpts} />}
        result={job?.status === "done" && <DubResult job={job} onReset={state.reset} />}
        describeDone={(done) => LANGUAGE_NAMES.get(done.opts?.lang ?? "")}
        onScrollTop={onScrollTop}
      />
    </>
  );
}
