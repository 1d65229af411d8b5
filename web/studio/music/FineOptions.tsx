import { formatClock } from "@/shared/audio";
import { Button, Input, Segmented } from "@/shared/ui";
import { MoreSettings, StudioField, StudioSlider } from "../controls/fields";
import type { FormEdit } from "../session/useToolForm";
import { fineOptionCount, isWide, type MusicForm, NO_FINE_OPTIONS } from "./form";

interface FormProps {
  form: MusicForm;
  edit: FormEdit<MusicForm>;
}

const VOCALS = [
  [null, "Любой"],
  ["f", "Женский"],
  ["m", "Мужской"],
] as const;
const VARIETIES = ["Точно", "Обычно", "Разные", "Смело", "Максимум"].map((label, step) => [step, label] as const);
const FRACTION = { min: 0, max: 1, step: 0.05 };

export function FineOptions({ form, edit }: FormProps) {
  const count = fineOptionCount(form);
  return (
    <MoreSettings title="Тонкие настройки" count={count}>
      <StudioField label="Исключить" hint="стили и инструменты, которых не должно быть">
        <Input
          aria-label="Исключить"
          placeholder="металл, автотюн, барабаны"
          value={form.exclude ?? ""}
          onChange={(exclude) => edit({ exclude })}
        />
      </StudioField>
      {isWide(form) ? (
        <>
          <Tuning form={form} edit={edit} />
          {count > 0 && (
            <button type="button" className="st-link" onClick={() => edit(NO_FINE_OPTIONS)}>
              Сбросить настройки
            </button>
          )}
        </>
      ) : (
        <p className="muted small">Голос, длина, следование стилю и необычность - во вкладке «Свой текст».</p>
      )}
    </MoreSettings>
  );
}

function Tuning({ form, edit }: FormProps) {
  return (
    <>
      {!form.instrumental && (
        <StudioField label="Голос">
          <Segmented
            label="Голос"
            items={VOCALS}
            value={form.vocal ?? null}
            onChange={(vocal) => edit({ vocal: vocal ?? undefined })}
          />
        </StudioField>
      )}
      {form.mode === "custom" && <LengthField length={form.length} onChange={(length) => edit({ length })} />}
      <StudioSlider
        label="Следовать стилю"
        hint={["Свободнее", "Строже"]}
        {...FRACTION}
        value={form.styleWeight ?? 0.5}
        onChange={(styleWeight) => edit({ styleWeight })}
      />
      <StudioSlider
        label="Необычность"
        hint={["Привычно", "Экспериментально"]}
        {...FRACTION}
        value={form.weirdness ?? 0.5}
        onChange={(weirdness) => edit({ weirdness })}
      />
      <StudioField label="Разнообразие вариантов">
        <Segmented
          label="Разнообразие вариантов"
          items={VARIETIES}
          value={form.variety ?? 1}
          onChange={(variety) => edit({ variety })}
        />
      </StudioField>
    </>
  );
}

function LengthField({ length, onChange }: { length?: number; onChange: (length: number | undefined) => void }) {
  return (
    <StudioField label="Длина" hint={length === undefined ? "как решит модель" : formatClock(length)}>
      <div className="hstack st-length">
        <input
          type="range"
          aria-label="Длина"
          min={30}
          max={360}
          step={10}
          value={length ?? 180}
          onChange={(event) => onChange(Number(event.target.value))}
        />
        {length !== undefined && (
          <Button variant="ghost" size="sm" onClick={() => onChange(undefined)}>
            Авто
          </Button>
        )}
      </div>
    </StudioField>
  );
}
