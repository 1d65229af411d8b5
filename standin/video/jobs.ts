import type { Context } from "hono";
import { type Account, type Collection, owned, refuse, type Service } from "../core/index.ts";
import { charge, requireCredits } from "../credits.ts";

const STAGE_MS = 2000;

/** The jobs of all tools lie in one collection, which the video feed and the media library list. */
export interface Job {
  id: string;
  accountId: string;
  tool: "clips" | "dub" | "director";
  name: string;
  duration: number;
  created_at: number;
  status: "draft" | "queued" | "running" | "cancelling" | "done" | "error";
  stage: string | null;
  progress: number;
  eta: number | null;
  error: string | null;
  result?: { video?: string; poster?: string; duration?: number; clips?: { url: string; poster: string }[] } | null;
}

export interface Work {
  /** Must be there at the start, and is charged at the end. */
  credits: number;
  /** A test holds the stage "scenes:2/6" of the director at the step "director.scenes". */
  stages: string[];
  /** Adds to the job what the stage has made. Throwing fails the job with the error's message. */
  afterStage?: (stage: string, index: number) => void;
  /** Gives the job its result, and may name a smaller sum to charge. Throwing fails the job. */
  finish: () => number | undefined;
  /** Tidies up after a cancel or a failure. */
  onStopped?: () => void;
}

export const isActive = ({ status }: Job) => ["queued", "running", "cancelling"].includes(status);

export const allJobs = <J extends Job = Job>({ store }: Service): Collection<J> => store.collection<J>("video-jobs");

async function advance(service: Service, account: Account, job: Job, work: Work): Promise<void> {
  const update = (changes: Partial<Job>) => allJobs(service).update(job, changes);
  const stages = ["queued", ...work.stages];
  try {
    for (const [index, stage] of stages.entries()) {
      const eta = ((stages.length - index) * STAGE_MS) / 1000;
      update({ status: index === 0 ? "queued" : "running", stage, progress: (100 * index) / stages.length, eta });
      await service.clock.step(`${job.tool}.${stage.split(":")[0]}`, STAGE_MS);
      if (index === stages.length - 1) await service.clock.step(`${job.tool}.last`);
      if (job.status === "cancelling") throw new Error("Отменено");
      if (index > 0) work.afterStage?.(stage, index - 1);
    }
    charge(service, account, work.finish() ?? work.credits);
    update({ status: "done", stage: "done", progress: 100, eta: null });
  } catch (failure) {
    update({ status: "error", error: failure instanceof Error ? failure.message : String(failure), eta: null });
    work.onStopped?.();
  }
}

/** The life cycle of the jobs of some tools. */
export function jobsOf<J extends Job>(service: Service, ...tools: J["tool"][]) {
  const rows = allJobs<J>(service);
  const common = allJobs(service);

  return {
    rows,

    /** Newest first. */
    list: (account: Account) =>
      rows
        .all()
        .filter((job) => job.accountId === account.id && tools.includes(job.tool))
        .reverse(),

    /** The caller's job that the route's ":id" names. */
    require(c: Context): J {
      const job = rows.get(c.req.param("id") ?? "");
      return owned(job && tools.includes(job.tool) ? job : undefined, service.accounts.require(c));
    },

    addDraft(account: Account, fields: Omit<J, keyof Job> & Pick<J, "tool" | "name" | "duration">): J {
      const draft = { status: "draft", stage: null, progress: 0, eta: null, error: null, created_at: Date.now() };
      return rows.add({ ...draft, ...fields, accountId: account.id } as unknown as J);
    },

    /** Queues the job and moves it through its stages. */
    start(account: Account, job: J, work: Work): void {
      if (isActive(job)) refuse(409, "Задача уже в работе");
      requireCredits(service, account, work.credits);
      common.update(job, { error: null });
      void advance(service, account, job, work);
    },

    /** The job stops at the end of its stage. */
    cancel(job: J): void {
      if (!isActive(job)) refuse(409, "Задача уже завершена");
      common.update(job, { status: "cancelling" });
    },

    remove(job: J): void {
      if (isActive(job)) refuse(409, "Сначала отмените задачу");
      rows.remove(job);
    },
  };
}

/** Work does not outlive the stand-in's process. */
export function failInterruptedJobs(service: Service): void {
  const rows = allJobs(service);
  for (const job of rows.all().filter(isActive)) rows.update(job, { status: "error", error: "Сервис перезапустился" });
}
