import { useEffect } from "react";
import { loadKatex } from "@/shared/markdown";
import { ViewBody, ViewHeader } from "@/shared/ui";
import { useReveal } from "../useReveal";
import { RecentRuns } from "./RecentRuns";
import { RunCard } from "./RunCard";
import { SolverForm } from "./SolverForm";
import { useSolver } from "./useSolver";
import "./solver.css";

export function HomeworkSolver() {
  const reveal = useReveal();
  const solver = useSolver(reveal);
  const { run } = solver;

  // Nearly every solution has formulas, and this way they are drawn at the first pass.
  useEffect(() => void loadKatex(), []);

  return (
    <section className="view hub">
      <ViewHeader title="Решить задачу по фото" sub="Математика, физика, химия - решение по шагам с формулами" />
      <ViewBody ref={reveal.scrollRef} width="narrow">
        <SolverForm solver={solver} />
        {run && <RunCard key={run.id} ref={reveal.resultRef} run={run} solver={solver} />}
        <RecentRuns loaded={solver.recent} current={run?.id} onOpen={solver.open} />
      </ViewBody>
    </section>
  );
}
