import { useEffect, useRef, useState } from "react";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useAction, useLatest, useLoad, usePolling, useWindowEvent } from "@/shared/hooks";
import { api } from "@/shared/service";
import { isJob, isJobActive } from "./stages";
import type { Job } from "./types";

const POLL_MS = 3000;

interface JobsSetup<Reply extends { job?: Job }> {
  /** A job is read, acted on and deleted at `path/ID`. */
  path: string;
  /** Where the jobs are listed, when that is not `path` itself. */
  listPath?: string;
  /** The job to open at first. */
  jobId?: string;
  /** The tool's own state (options, price, script) follows the open job through these three. */
  onOpened: (reply: Reply) => void;
  onPolled?: (job: NonNullable<Reply["job"]>) => void;
  onClosed: () => void;
  /** Whether the fields that the tool's own cards read have their types; a job without them counts as none. */
  fits?: (job: Job) => boolean;
}

/**
 * The life of a tool's jobs: which one is open, its polling, one user action at a time, and the history.
 * `Reply` is the service's answer about one job, and `Action` names what a screen can be busy with.
 */
export function useJobs<Reply extends { job?: Job }, Action extends string>(setup: JobsSetup<Reply>) {
  type ToolJob = NonNullable<Reply["job"]>;
  const { path, listPath = path, jobId, onOpened, onPolled, onClosed, fits = () => true } = setup;
  const isToolJob = (value: unknown): value is ToolJob => isJob(value) && fits(value);

  const [job, setJob] = useState<ToolJob | null>(null);
  const [err, setErr] = useState<ErrorInfo | null>(null);
  const [action, setAction] = useState<Action | "cancel" | null>(null);
  /** The job that the screen was opened for, until it is shown: its opening stands in the place of the form. */
  const [awaited, setAwaited] = useState<{ id: string; error: unknown } | null>(
    jobId ? { id: jobId, error: null } : null,
  );
  const history = useLoad((signal) => api<{ jobs?: ToolJob[] }>(listPath, { signal }), listPath);

  // Replies are checked against these, because they can come before the next render.
  const openJob = useRef(job);
  const awaitedId = useRef(jobId);
  const openings = useRef(0);

  const pathOf = (id: string) => `${path}/${encodeURIComponent(id)}`;
  const isOpen = (id: string) => openJob.current?.id === id;

  function put(next: ToolJob | null) {
    openJob.current = next;
    setJob(next);
    awaitedId.current = undefined;
    setAwaited(null);
  }

  /** Makes the reply's job the open one. */
  function show(reply: Reply) {
    if (!isToolJob(reply.job)) return;
    openings.current++;
    put(reply.job);
    setErr(null);
    onOpened(reply);
  }

  function close() {
    openings.current++;
    put(null);
    setErr(null);
    onClosed();
  }

  async function open(id: string) {
    const opening = ++openings.current;
    try {
      const reply = await api<Reply>(pathOf(id));
      if (opening !== openings.current) return;
      if (isToolJob(reply.job)) show(reply);
      // A job in another form is one that did not open.
      else if (id === awaitedId.current) setAwaited({ id, error: new Error("the job came in another form") });
    } catch (error) {
      if (opening !== openings.current) return;
      // The job that the screen was opened for is told in its own place, with its retry; any other one under the form.
      if (id === awaitedId.current) setAwaited({ id, error });
      else setErr(errorInfo(error));
    }
  }

  const latestOpen = useLatest(open);
  useEffect(() => {
    if (jobId) void latestOpen.current(jobId);
  }, [jobId, latestOpen]);
  // The job that the screen was opened for and that failed for want of the service, as soon as a request reaches it.
  useWindowEvent("net-state", (online) => {
    if (online && awaited?.error) void open(awaited.id);
  });

  usePolling(
    async (signal) => {
      if (!job) return;
      const { job: polled } = await api<Reply>(pathOf(job.id), { signal });
      // A poll in another form, or about another job, is one that failed.
      if (!isToolJob(polled) || polled.id !== job.id || signal.aborted || !isOpen(job.id)) return;
      put(polled);
      onPolled?.(polled);
      if (!isJobActive(polled)) void history.reload();
    },
    isJobActive(job) ? POLL_MS : null,
    `${job?.id} ${job?.status}`,
  );

  /** Posts an action of the open job. Gives nothing when that job is no longer the open one. */
  async function post<Answer = Reply>(body: { action: string; [field: string]: unknown }): Promise<Answer | undefined> {
    const id = openJob.current?.id;
    if (!id) return undefined;
    const answer = await api<Answer>(pathOf(id), { body });
    return isOpen(id) ? answer : undefined;
  }

  /** Posts an action that sets the open job to work. False when another job has been opened meanwhile. */
  async function launch(body: Parameters<typeof post>[0]): Promise<boolean> {
    const started = (await post(body))?.job;
    if (started) put(started);
    void history.reload();
    return Boolean(started);
  }

  /** Does what the user asked for, unless something else is under way. A failure becomes `err`. */
  const [run, isBusy] = useAction(
    async (name: Action | "cancel", work: () => Promise<unknown>) => {
      setAction(name);
      setErr(null);
      await work();
    },
    (error) => setErr(errorInfo(error)),
  );

  const cancel = () =>
    run("cancel", async () => {
      if (!job) return;
      const refusal = await post({ action: "cancel" }).then(() => null, errorInfo);
      if (isOpen(job.id)) await open(job.id);
      // A refusal is moot when the job has ended by itself meanwhile.
      if (!isJobActive(openJob.current)) void history.reload();
      else if (isOpen(job.id)) setErr((failure) => failure ?? refusal);
    });

  const erase = (id: string) => api(pathOf(id), { method: "DELETE" });

  /** Back to the empty form. A draft is deleted; any other job stays in the history. */
  function reset() {
    const left = openJob.current;
    close();
    if (left?.status === "draft") void erase(left.id).then(history.reload, history.reload);
  }

  const removals = useRef(new Set<string>());
  async function remove(id: string) {
    if (removals.current.has(id)) return;
    removals.current.add(id);
    try {
      await erase(id);
      if (isOpen(id)) close();
      void history.reload();
    } catch (error) {
      removals.current.delete(id);
      setErr(errorInfo(error));
    }
  }

  return {
    job,
    err,
    setErr,
    busy: isBusy ? action : null,
    /** Null once the job asked for is shown, or another one, or the form. */
    awaited,
    // The open job is polled and the list is not.
    history: {
      data: history.data && (history.data.jobs ?? []).map((listed) => (listed.id === job?.id ? job : listed)),
      error: history.error,
      reload: history.reload,
    },
    reloadHistory: history.reload,
    show,
    open,
    post,
    launch,
    run,
    cancel,
    reset,
    remove,
  };
}
