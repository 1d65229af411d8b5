import { Checkbox } from "@/shared/ui";
import { BrandBlock } from "../brand";
import { ChoiceField, SliderField, SUBTITLE_POSITIONS } from "../kit";
import type { ClipOptions } from "./clips";
import { SubtitleStylePicker } from "./SubtitleStylePicker";

const FITS = [
  ["crop", "Обрезать по центру"],
  ["blur", "Целиком на размытом фоне"],
] as const;

const FIT_HINTS = {
  crop: "Для записей, где говорящий в центре кадра.",
  blur: "Кадр не обрезается - подходит для экрана, слайдов и нескольких людей в кадре.",
};

const SUBTITLE_MODES = [
  ["word", "По словам"],
  ["phrase", "Фразами"],
  ["none", "Без субтитров"],
] as const;

interface ClipsFormProps {
  opts: ClipOptions;
  maxCount: number;
  /** The text model that picks the moments. */
  model: string | undefined;
  edit: (change: Partial<ClipOptions>) => void;
}

export function ClipsForm({ opts, maxCount, model, edit }: ClipsFormProps) {
  const { subPos = "bottom" } = opts;
  const hasSubs = opts.subs !== "none";
  const isBranded = opts.brand !== false;
  return (
    <>
      <SliderField
        label={`Сколько клипов: ${opts.count}`}
        hint={`Каждый - законченная мысль на 30-90 секунд с цепляющим началом. Выбирает ${model || "модель"} по расшифровке.`}
        min={1}
        max={maxCount}
        value={opts.count}
        onChange={(count) => edit({ count })}
      />
      <ChoiceField
        label="Кадр 9:16"
        hint={FIT_HINTS[opts.fit]}
        items={FITS}
        value={opts.fit}
        onChange={(fit) => edit({ fit })}
      />
      <ChoiceField label="Субтитры" items={SUBTITLE_MODES} value={opts.subs} onChange={(subs) => edit({ subs })} />
      {hasSubs && (
        <>
          <SubtitleStylePicker value={opts.style} onChange={(style) => edit({ style })} />
          <ChoiceField
            label="Положение субтитров"
            items={SUBTITLE_POSITIONS}
            value={subPos}
            onChange={(position) => edit({ subPos: position })}
          />
        </>
      )}
      <BrandBlock
        open={opts.brand}
        summary={isBranded ? "логотип, шрифт и цвета" : "выключен для этих клипов"}
        checkLabel="Применить к этим клипам"
        checked={isBranded}
        onChange={(brand) => edit({ brand })}
        style={opts.style}
        mode={opts.subs === "phrase" ? "phrase" : "word"}
        caps={opts.caps}
        pos={subPos}
      />
      <div className="vt-checks">
        <Checkbox checked={opts.title} onChange={(title) => edit({ title })}>
          Заголовок клипа сверху
        </Checkbox>
        {hasSubs && (
          <Checkbox checked={opts.caps} onChange={(caps) => edit({ caps })}>
            Субтитры заглавными
          </Checkbox>
        )}
      </div>
    </>
  );
}
