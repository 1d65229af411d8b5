import { recastScene, withCast } from "./cast/cast";
import { withJobOptions } from "./options";
import type { CastMember, DirectorOptions, DirectorQuote, DirectorScript, JobReply } from "./types";

/** What the user edits. The options outlive a job; the script and its price belong to one. */
export interface DirectorState {
  options: DirectorOptions;
  jobId?: string;
  script?: DirectorScript;
  quote?: DirectorQuote | null;
}

type DirectorEvent =
  | { type: "options"; change: Partial<DirectorOptions> }
  | { type: "cast"; change: (cast: CastMember[]) => CastMember[] }
  | { type: "script"; change: Partial<DirectorScript> | undefined }
  | { type: "opened"; reply: JobReply }
  | { type: "quoted"; quote: DirectorQuote }
  | { type: "closed" };

function recast(state: DirectorState, change: (cast: CastMember[]) => CastMember[]): DirectorState {
  const before = state.options.cast ?? [];
  const cast = change(before);
  const script = state.script && {
    ...state.script,
    scenes: state.script.scenes.map((scene) => recastScene(scene, before, cast)),
  };
  return { ...state, options: withCast(state.options, cast), script };
}

function opened(state: DirectorState, { job, quote }: JobReply): DirectorState {
  // One job's script and price must never stand for another's.
  const kept = job?.id === state.jobId ? state : undefined;
  return {
    jobId: job?.id,
    options: job?.opts ? withJobOptions(state.options, job.opts) : state.options,
    script: job?.script ?? kept?.script,
    quote: quote === undefined ? kept?.quote : quote,
  };
}

export function directorReducer(state: DirectorState, event: DirectorEvent): DirectorState {
  switch (event.type) {
    case "options":
      return { ...state, options: { ...state.options, ...event.change } };
    case "cast":
      return recast(state, event.change);
    case "script":
      return { ...state, script: state.script && { ...state.script, ...event.change } };
    case "opened":
      return opened(state, event.reply);
    case "quoted":
      return { ...state, quote: event.quote };
    case "closed":
      return { options: state.options };
  }
}
