import { useState } from "react";
import type { PickedFile } from "@/shared/desktop";
import { errorInfo } from "@/shared/errors";
import { useDebouncedRequest, useLatest } from "@/shared/hooks";
import { replyError } from "@/shared/service";
import { useJobs } from "../jobs";
import { isVideoName } from "../kit";
import type { JobQuote, VideoJob, VideoTool } from "./types";
import { useVideoUpload } from "./useVideoUpload";

const PATH = "/api/tools/video";
const REQUOTE_DELAY_MS = 200;

/** Where the service keeps a file that belongs to a job. */
export const jobFilePath = (job: { id: string }, file: string) => `${PATH}/${encodeURIComponent(job.id)}/${file}`;

export type VideoJobState<Options, Result> = ReturnType<typeof useVideoJob<Options, Result>>;

/** A job on an uploaded video: its upload, its options and their price, on top of the common life cycle. */
export function useVideoJob<Options, Result>(tool: VideoTool, jobId?: string) {
  interface JobReply {
    job?: VideoJob<Options, Result>;
    opts?: Options;
    quote?: JobQuote;
  }

  const [opts, setOpts] = useState<Options | null>(null);
  const [quote, setQuote] = useState<JobQuote | null>(null);
  const uploader = useVideoUpload();

  function follow(reply: JobReply = {}) {
    setOpts(reply.opts ?? reply.job?.opts ?? null);
    setQuote(reply.quote ?? reply.job?.quote ?? null);
  }

  const listPath = `${PATH}?tool=${tool}`;
  const jobs = useJobs<JobReply, "start">({ path: PATH, listPath, jobId, onOpened: follow, onClosed: follow });
  const { job } = jobs;
  const shownJob = useLatest(job);

  // Asked with no options, the service suggests some.
  useDebouncedRequest(
    async (signal) => {
      const reply = await jobs.post({ action: "quote", opts: opts ?? {} });
      if (signal.aborted) return;
      if (!opts && reply?.opts) follow(reply);
      else if (opts && reply?.quote) setQuote(reply.quote);
    },
    opts ? REQUOTE_DELAY_MS : 0,
    job?.status === "draft" ? JSON.stringify([job.id, opts]) : null,
  );

  async function send(file: PickedFile) {
    if (uploader.isRunning()) return;
    if (!isVideoName(file.name)) return jobs.setErr({ text: "Нужно видео: mp4, mov, webm, mkv, avi или m4v" });
    jobs.reset();
    try {
      const reply = await uploader.send<JobReply>(`${listPath}&name=${encodeURIComponent(file.name)}`, file);
      if (!reply) return;
      if (reply.status !== 200 || !reply.data.job) throw replyError(reply, "Не удалось загрузить видео");
      // A job picked from the history during the upload stays open, and the new draft waits in the history.
      if (!shownJob.current) jobs.show(reply.data);
      void jobs.reloadHistory();
    } catch (error) {
      jobs.setErr(errorInfo(error));
    }
  }

  return {
    ...jobs,
    tool,
    busy: jobs.busy !== null,
    opts,
    editOpts: (change: Partial<Options>) => setOpts((current) => current && { ...current, ...change }),
    quote,
    upload: uploader.upload,
    send,
    abortUpload: uploader.abort,
    start: () => jobs.run("start", () => jobs.launch({ action: "start", opts })),
  };
}
