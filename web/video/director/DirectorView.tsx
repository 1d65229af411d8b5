import { AwaitedJob, isJobActive, JobHistory } from "../jobs";
import { ToolIntro } from "../kit";
import { FailureCard } from "./FailureCard";
import { OptionsForm } from "./form/OptionsForm";
import { ProgressCard } from "./ProgressCard";
import { ResultCard } from "./result/ResultCard";
import { ScriptEditor } from "./script/ScriptEditor";
import { historyStatus } from "./texts";
import { useDirector } from "./useDirector";
import "./director.css";

interface DirectorViewProps {
  jobId?: string;
  /** A saved hero to put into the cast. */
  heroId?: string;
  onScrollTop: () => void;
}

export function DirectorView({ jobId, heroId, onScrollTop }: DirectorViewProps) {
  const director = useDirector(jobId, heroId);
  const { jobs, script, busy } = director;
  const { job } = jobs;

  return (
    <>
      <ToolIntro title="Режиссёр">
        Идея - готовый ролик на 15-90 секунд. Модель пишет сценарий и раскадровку, вы правите сцены и видите цену до
        съёмки, а дальше сцены снимаются видеомоделью, диктор озвучивает, Suno пишет музыку - и всё монтируется с
        переходами и субтитрами.
      </ToolIntro>
      {!job && jobs.awaited && <AwaitedJob awaited={jobs.awaited} onRetry={jobs.open} />}
      {((!job && !jobs.awaited) || job?.status === "draft") && <OptionsForm director={director} />}
      {job?.status === "draft" && script && <ScriptEditor key={job.id} director={director} job={job} script={script} />}
      {job && isJobActive(job) && <ProgressCard director={director} job={job} />}
      {job?.status === "error" && <FailureCard director={director} job={job} />}
      {job?.status === "done" && job.result?.video && (
        // The prices and the open editors belong to one result.
        <ResultCard
          key={`${job.id} ${job.result.video} ${job.result.noVoice}`}
          director={director}
          job={job}
          result={job.result}
        />
      )}
      <JobHistory
        title="Ваши ролики"
        loaded={jobs.history}
        current={job?.id}
        describe={historyStatus}
        busy={busy !== null}
        onPick={(id) => {
          director.open(id);
          onScrollTop();
        }}
        onRemove={jobs.remove}
      />
    </>
  );
}
