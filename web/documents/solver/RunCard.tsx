import type { Ref } from "react";
import { toast } from "@/shared/events";
import { useCopy } from "@/shared/hooks";
import { IconCheck, IconCopy } from "@/shared/icons";
import { Markdown } from "@/shared/markdown";
import { Button } from "@/shared/ui";
import { ResultHeader } from "../parts";
import { copiedText, runByline, runHeading } from "./labels";
import type { SolveRun } from "./types";
import type { Solver } from "./useSolver";

function Captioned({ className, caption, text }: { className: string; caption: string; text?: string }) {
  if (!text) return null;
  return (
    <div className={className}>
      <span className="field-label">{caption}</span>
      <Markdown text={text} />
    </div>
  );
}

export function RunCard({ ref, run, solver }: { ref: Ref<HTMLElement>; run: SolveRun; solver: Solver }) {
  const { copy } = useCopy();
  const isSolution = run.mode === "solve";
  const isSimplifying = solver.running === "simple";

  async function copySolution() {
    if (await copy(copiedText(run))) toast("Решение скопировано");
  }

  return (
    <section ref={ref} className="card tl-card sv-res">
      <ResultHeader title={runHeading(run)} about={runByline(run)} />
      <details className="sv-problem" open={isSolution}>
        <summary className="field-label">Условие, как его прочитала нейросеть</summary>
        <Markdown text={run.problem} />
      </details>
      <Markdown className="sv-sol" text={run.solution} />
      <Captioned className="sv-answer" caption="Ответ" text={run.answer} />
      <Captioned className="sv-simple" caption="Проще" text={run.simple} />

      <div className="hstack wrap sv-acts">
        {isSolution && !run.simple && (
          <Button
            variant="ghost"
            size="sm"
            busy={isSimplifying}
            disabled={Boolean(solver.running)}
            onClick={() => solver.simplify(run)}
          >
            {isSimplifying ? "Объясняю…" : "Объясни проще"}
          </Button>
        )}
        {isSolution && (
          <Button variant="ghost" size="sm" icon={<IconCheck size={14} />} onClick={() => solver.startCheck(run)}>
            Проверить моё решение
          </Button>
        )}
        <Button variant="ghost" size="sm" icon={<IconCopy size={14} />} onClick={copySolution}>
          Копировать
        </Button>
      </div>
      <small className="muted">
        Нейросеть может ошибиться - сверяйте ответ с учебником и разбирайтесь в шагах, а не только списывайте.
      </small>
    </section>
  );
}
