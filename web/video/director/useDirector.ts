import { useEffect, useReducer, useState } from "react";
import { useLatest } from "@/shared/hooks";
import { loadHeroes } from "@/studio";
import { useJobs } from "../jobs";
import { DIRECTOR_API, type Repair, writeScript } from "./api";
import { isInCast, joinCast, mentionedHeroes, withCast } from "./cast/cast";
import { chosenModel, defaultOptions, mainHero } from "./options";
import { listSceneModels } from "./sceneModels";
import { type DirectorState, directorReducer } from "./state";
import { type CastMember, type DirectorOptions, type DirectorScript, isDirectorJob, type JobReply } from "./types";
import { useDraftSave } from "./useDraftSave";

type Action = "write" | "rewrite" | "start" | Repair["action"];

export type Director = ReturnType<typeof useDirector>;

/** One video from its idea to its result. */
export function useDirector(jobId: string | undefined, heroId: string | undefined) {
  const [models] = useState(listSceneModels);
  const [state, dispatch] = useReducer(
    directorReducer,
    models,
    (): DirectorState => ({ options: defaultOptions(models) }),
  );
  const { options, script, quote } = state;
  const latest = useLatest(state);
  const [isCastBusy, setCastBusy] = useState(false);

  const jobs = useJobs<JobReply, Action>({
    path: DIRECTOR_API,
    jobId,
    onOpened: (reply) => dispatch({ type: "opened", reply }),
    onPolled: (polled) => dispatch({ type: "script", change: polled.script }),
    onClosed: () => dispatch({ type: "closed" }),
    fits: isDirectorJob,
  });
  const { job, busy, run } = jobs;
  const changeCast = (change: (cast: CastMember[]) => CastMember[]) => dispatch({ type: "cast", change });

  useEffect(() => {
    if (!heroId) return;
    void loadHeroes().then((heroes) => {
      const hero = heroes.find(({ id }) => id === heroId);
      if (hero && !latest.current.jobId) dispatch({ type: "cast", change: (cast) => joinCast(cast, [hero]) });
    });
  }, [heroId, latest]);

  // Not during an action: a save that crossed a rewrite would bring the old script back.
  const draft = job?.status === "draft" && script && !busy ? { id: job.id, script, opts: options } : null;
  const saveWaitingChange = useDraftSave(draft, (quoted) => dispatch({ type: "quoted", quote: quoted }));

  function open(id: string) {
    // Reading the open draft again would undo what is not saved yet.
    if (id === draft?.id) return;
    saveWaitingChange();
    void jobs.open(id);
  }

  /** Takes the heroes whom the idea calls with "@" into the cast, and gives the options to send. */
  async function resolveMentions(): Promise<DirectorOptions> {
    const heroes = options.idea.includes("@") ? await loadHeroes() : [];
    const current = latest.current.options;
    const cast = current.cast ?? [];
    const called = mentionedHeroes(current.idea, heroes).filter((hero) => !isInCast(cast, hero));
    if (called.length === 0) return current;
    changeCast((now) => joinCast(now, called));
    return withCast(current, joinCast(cast, called));
  }

  const model = chosenModel(options, models);
  const hero = mainHero(options);

  return {
    jobs,
    busy,
    // The form stays editable while a start is on its way, and a result was made without those edits.
    options: job?.status === "done" ? { ...options, ...job.opts } : options,
    script,
    quote,
    models,
    model,
    hero,
    /** The heroes are not ready, or the model cannot shoot them. */
    isHeldUp: isCastBusy || (hero !== null && model?.hero === "none"),
    setCastBusy,
    changeCast,
    changeOptions: (change: Partial<DirectorOptions>) => dispatch({ type: "options", change }),
    changeScript: (change: Partial<DirectorScript>) => dispatch({ type: "script", change }),

    open,
    write: () =>
      run("write", async () => {
        jobs.show(await writeScript(await resolveMentions()));
        void jobs.reloadHistory();
      }),

    rewrite: (note: string, onDone: () => void) =>
      run("rewrite", async () => {
        const reply = await jobs.post({ action: "rewrite", note, opts: options });
        if (!reply) return;
        jobs.show(reply);
        onDone();
      }),

    start: () => run("start", () => jobs.launch({ action: "start", script, opts: options })),
    repair: (repair: Repair) => run(repair.action, () => jobs.launch(repair)),
  };
}
