import type { ReactNode } from "react";
import { ErrorLine } from "@/shared/ui";
import { AwaitedJob, isJobActive } from "../jobs";
import { VideoJobFailed, VideoJobHeader, VideoJobProgress, VideoJobQuote } from "./cards";
import type { VideoJob } from "./types";
import type { VideoJobState } from "./useVideoJob";
import { VideoJobHistory } from "./VideoJobHistory";
import { VideoUploadZone } from "./VideoUploadZone";
import "./processing.css";

interface VideoJobScreenProps<Options, Result> {
  state: VideoJobState<Options, Result>;
  /** The tool's fields, shown in a draft. */
  form: ReactNode;
  result: ReactNode;
  /** What the history says of a finished job. */
  describeDone: (job: VideoJob<Options, Result>) => string | undefined;
  onScrollTop: () => void;
}

/** The card for each state of a job on an uploaded video, and the history under it. */
export function VideoJobScreen<Options, Result>(props: VideoJobScreenProps<Options, Result>) {
  const { state, form, result, describeDone, onScrollTop } = props;
  const { tool, job, busy, err } = state;

  return (
    <>
      {!job && state.awaited && <AwaitedJob awaited={state.awaited} onRetry={state.open} />}
      {!job && !state.awaited && (
        <VideoUploadZone tool={tool} upload={state.upload} onFile={state.send} onAbort={state.abortUpload} />
      )}
      {job?.status === "draft" && (
        <section key={job.id} className="card vt-card">
          <VideoJobHeader job={job} />
          {form}
          <ErrorLine e={err} />
          <VideoJobQuote
            tool={tool}
            // Nothing starts before the options are shown.
            quote={state.opts && state.quote}
            busy={busy}
            onStart={state.start}
            onReset={state.reset}
          />
        </section>
      )}
      {job && isJobActive(job) && <VideoJobProgress tool={tool} job={job} busy={busy} onCancel={state.cancel} />}
      {job?.status === "error" && <VideoJobFailed job={job} onReset={state.reset} />}
      {result}
      {job?.status !== "draft" && <ErrorLine e={err} />}
      <VideoJobHistory
        tool={tool}
        loaded={state.history}
        current={job?.id}
        describeDone={describeDone}
        busy={busy}
        onPick={(id) => {
          void state.open(id);
          onScrollTop();
        }}
        onRemove={state.remove}
      />
    </>
  );
}
