import type { ReactNode } from "react";
import { Button, cx } from "@/shared/ui";
import type { ReleaseChain, StepId } from "./useReleaseChain";

const STEPS: Record<StepId, { number: number; name: string; first: string; again: string; running: string }> = {
  text: { number: 1, name: "Идея, текст и стиль", first: "Написать текст", again: "Переписать", running: "Пишу…" },
  music: { number: 2, name: "Музыка", first: "Создать трек", again: "Ещё варианты", running: "Пишу трек… 1-3 минуты" },
  cover: { number: 3, name: "Обложка", first: "Нарисовать обложку", again: "Другая обложка", running: "Рисую…" },
  clip: { number: 4, name: "Клип для рилс", first: "Снять клип", again: "Другой клип", running: "Снимаю… 1-3 минуты" },
};

interface ChainStepProps {
  chain: ReleaseChain;
  id: StepId;
  note: ReactNode;
  done: boolean;
  /** The step has what it needs to run. */
  ready: boolean;
  /** Goes over the button. */
  input?: ReactNode;
  /** Goes beside the button. */
  option?: ReactNode;
  /** The result. */
  children: ReactNode;
}

export function ChainStep({ chain, id, note, done, ready, input, option, children }: ChainStepProps) {
  const step = STEPS[id];
  const isRunning = chain.running === id;
  const isCurrent = !done && (ready || step.number === 1);
  const idleLabel = done ? step.again : step.first;

  return (
    <li className={cx("card chain-step", done && "done", isCurrent && "current")}>
      <header>
        <i>{step.number}</i>
        <b>{step.name}</b>
        <small className="muted">{note}</small>
      </header>
      {input}
      <div className="chain-run">
        <Button
          variant={isCurrent ? "primary" : undefined}
          busy={isRunning}
          disabled={!ready || chain.running !== null}
          onClick={() => chain.run(id)}
        >
          {isRunning ? step.running : idleLabel}
        </Button>
        {option}
      </div>
      {children}
    </li>
  );
}
