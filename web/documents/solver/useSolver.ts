import { useRef, useState } from "react";
import { toast } from "@/shared/events";
import { useAction, useLoad } from "@/shared/hooks";
import { failureText } from "../failureText";
import type { Reveal } from "../useReveal";
import { listRuns, openRun, sendToSolver } from "./api";
import type { Force, SolveMode, SolveRequest, SolveRun } from "./types";
import { usePhotos } from "./usePhotos";

const MIN_TEXT_LENGTH = 5;

interface SolverForm {
  mode: SolveMode;
  text: string;
  force: Force;
  /** The run whose problem the user has solved in their own way. */
  base?: SolveRun;
}

export type Solver = ReturnType<typeof useSolver>;

export function useSolver({ revealResult, revealForm }: Reveal) {
  const [form, setForm] = useState<SolverForm>({ mode: "solve", text: "", force: "auto" });
  const [running, setRunning] = useState<SolveRequest["action"]>();
  const [error, setError] = useState("");
  const [run, setRun] = useState<SolveRun>();
  const photos = usePhotos();
  const recent = useLoad(listRuns);
  const { mode, text, force, base } = form;

  const edit = (change: Partial<SolverForm>) => setForm((now) => ({ ...now, ...change }));

  function show(next: SolveRun) {
    setRun(next);
    revealResult();
  }

  const [send] = useAction(
    async (request: SolveRequest) => {
      setRunning(request.action);
      setError("");
      show(await sendToSolver(request).finally(() => setRunning(undefined)));
      void recent.reload();
      if (request.action !== "simple") photos.clear();
    },
    (failure) => setError(failureText(failure)),
  );

  // Each row opens at once, even while another is on its way; only the row pressed last is shown.
  const opening = useRef(0);
  async function open(id: SolveRun["id"]) {
    const asked = ++opening.current;
    try {
      const opened = await openRun(id);
      if (asked === opening.current) show(opened);
    } catch (failure) {
      if (asked === opening.current) toast(failure);
    }
  }

  function startCheck(solved: SolveRun) {
    edit({ mode: "check", base: solved });
    photos.clear();
    setError("");
    revealForm();
  }

  return {
    form,
    edit,
    chooseMode: (next: SolveMode) => edit({ mode: next, base: next === "check" ? base : undefined }),
    photos,
    running,
    error,
    run,
    recent,
    canSend: photos.urls.length > 0 || (mode === "solve" && text.trim().length >= MIN_TEXT_LENGTH),
    submit: () => send({ action: mode, images: photos.urls, text, force, runId: base?.id }),
    simplify: ({ id }: SolveRun) => send({ action: "simple", runId: id }),
    startCheck,
    open,
  };
}
