import { Button, cx, Field, moveFocusByArrow, Segmented, TextArea } from "@/shared/ui";
import { RemarkedLabel, SubmitRow } from "../parts";
import { baseLine, wholeProblem } from "./labels";
import { PhotoZone } from "./PhotoZone";
import type { Force, SolveMode, SolveRun } from "./types";
import type { Solver } from "./useSolver";

const MODES: [SolveMode, string][] = [
  ["solve", "Решить задачу"],
  ["check", "Проверить моё решение"],
];

const FORCES: [Force, string][] = [
  ["auto", "Авто"],
  ["fast", "Быстрая"],
  ["strong", "Сильная"],
];

const FORCE_NOTES: Record<Force, string> = {
  auto: "Обычные задачи решает быстрая модель. Олимпиады, вузовская математика, доказательства и задачи с параметром - сильная с рассуждением (топ-запрос).",
  fast: "DeepSeek V4.1 - быстрые запросы, хватит для большинства школьных задач.",
  strong: "GPT-6.1 Thinking думает дольше и тратит топ-запрос.",
};

const WORDING = {
  solve: {
    photo: "Фото задачи",
    placeholder: "Например: реши только задачу № 3, или напишите условие целиком",
    submit: "Решить",
    progress: "Читаю фото и решаю…",
  },
  check: {
    photo: "Фото вашего решения",
    placeholder: "Например: найти корни уравнения x² - 5x + 6 = 0",
    submit: "Проверить",
    progress: "Проверяю…",
  },
};

function TextLabel({ mode, base }: Solver["form"]) {
  if (mode === "solve") return <RemarkedLabel>Условие текстом или уточнение</RemarkedLabel>;
  if (base) return <RemarkedLabel>Комментарий</RemarkedLabel>;
  return <RemarkedLabel remark="если его нет на фото">Условие задачи</RemarkedLabel>;
}

function BaseLine({ run }: { run: SolveRun }) {
  const line = baseLine(run);
  return (
    <span className="selectable" title={wholeProblem(run, line)}>
      {line}
    </span>
  );
}

export function SolverForm({ solver }: { solver: Solver }) {
  const { form, edit, running } = solver;
  const wording = WORDING[form.mode];
  return (
    <div className="card tl-card sv-card">
      <div className="seg wide sv-modes" role="tablist" onKeyDown={(event) => moveFocusByArrow(event)?.click()}>
        {MODES.map(([mode, label]) => (
          <button
            key={mode}
            type="button"
            role="tab"
            aria-selected={mode === form.mode}
            className={cx(mode === form.mode && "on")}
            onClick={() => solver.chooseMode(mode)}
          >
            {label}
          </button>
        ))}
      </div>

      {form.base && (
        <div className="sv-base">
          <div className="tl-lines">
            <small>Проверяем решение задачи:</small>
            <BaseLine run={form.base} />
          </div>
          <Button size="sm" onClick={() => edit({ base: undefined })}>
            Другая задача
          </Button>
        </div>
      )}

      <PhotoZone photos={solver.photos} invitation={wording.photo} />

      <Field label={<TextLabel {...form} />}>
        <TextArea
          maxLength={4000}
          placeholder={wording.placeholder}
          value={form.text}
          onChange={(text) => edit({ text })}
        />
      </Field>

      <Field group className="sv-opts" label="Кто решает" hint={FORCE_NOTES[form.force]}>
        <Segmented value={form.force} items={FORCES} onChange={(force) => edit({ force })} />
      </Field>

      <SubmitRow
        label={wording.submit}
        progress={running && running !== "simple" && WORDING[running].progress}
        disabled={Boolean(running) || !solver.canSend}
        error={solver.error}
        note="Фото читает GPT-6 mini (1 быстрый запрос), решает модель по правилу выше. Если фото не прочиталось - запрос не списывается."
        onSubmit={solver.submit}
      />
    </div>
  );
}
