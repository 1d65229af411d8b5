import { Chip, Field, Input, TextArea } from "@/shared/ui";
import { ChoiceField, SliderField } from "../../kit";
import { formatChange } from "../options";
import type { Director } from "../useDirector";

const FORMATS = [
  ["9:16", "9:16 Reels"],
  ["16:9", "16:9 YouTube"],
  ["1:1", "1:1"],
] as const;

const DIRECTOR_STYLE_PRESETS = [
  "Кино, тёплый свет",
  "Реклама продукта, чистый фон",
  "Документальный, живая камера",
  "3D-мультфильм",
  "Аниме",
  "Минимализм, пастельные цвета",
];

export function IdeaFields({ director: { options, models, changeOptions } }: { director: Director }) {
  const setStyle = (style: string) => changeOptions({ style });
  return (
    <>
      <Field label="Идея ролика">
        <TextArea
          rows={4}
          maxLength={2000}
          placeholder="Например: реклама кофейни «Зерно» - утро, бариста, первая чашка, уютный зал, призыв зайти по дороге на работу"
          value={options.idea}
          onChange={(idea) => changeOptions({ idea })}
        />
      </Field>
      <div className="vt-row">
        <SliderField
          label={`Длительность: ${options.duration} с`}
          min={15}
          max={90}
          step={5}
          value={options.duration}
          onChange={(duration) => changeOptions({ duration })}
        />
        <ChoiceField
          label="Формат"
          items={FORMATS}
          value={options.format}
          onChange={(format) => changeOptions(formatChange(options, format, models))}
        />
      </div>
      <Field group label="Стиль">
        <Input
          aria-label="Стиль"
          maxLength={200}
          placeholder="Кино, тёплый свет"
          value={options.style}
          onChange={setStyle}
        />
        <div className="hstack wrap">
          {DIRECTOR_STYLE_PRESETS.map((style) => (
            <Chip key={style} on={style === options.style} onClick={() => setStyle(style)}>
              {style}
            </Chip>
          ))}
        </div>
      </Field>
    </>
  );
}
