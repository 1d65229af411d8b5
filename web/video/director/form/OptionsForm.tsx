import { Button, ErrorLine } from "@/shared/ui";
import { BrandBlock } from "../../brand";
import { ChipsField, ChoiceField, SUBTITLE_POSITIONS, SUBTITLE_STYLE_LABELS, SUBTITLE_STYLES } from "../../kit";
import { NarratorVoicePicker } from "../../voices/NarratorVoicePicker";
import type { Director } from "../useDirector";
import { FeatureChecks } from "./FeatureChecks";
import { HeroesField } from "./HeroesField";
import { IdeaFields } from "./IdeaFields";
import { ModelFields } from "./ModelFields";

const SHORTEST_IDEA = 8;

export function OptionsForm({ director }: { director: Director }) {
  const { options, changeOptions, busy, jobs } = director;
  const { voiceover, subs, subStyle, subPos = "bottom", brand } = options;
  const canWrite = !busy && !director.isHeldUp && options.idea.trim().length >= SHORTEST_IDEA;

  return (
    <section className="card vt-card">
      <IdeaFields director={director} />
      <HeroesField director={director} />
      <ModelFields director={director} />
      <FeatureChecks director={director} />
      {voiceover && <NarratorVoicePicker v={options} onChange={changeOptions} />}
      {voiceover && subs && (
        <>
          <ChipsField
            label="Шаблон субтитров"
            items={SUBTITLE_STYLES}
            labelOf={(style) => SUBTITLE_STYLE_LABELS[style]}
            value={subStyle}
            onChange={(subStyle) => changeOptions({ subStyle })}
          />
          <ChoiceField
            label="Положение субтитров"
            items={SUBTITLE_POSITIONS}
            value={subPos}
            onChange={(subPos) => changeOptions({ subPos })}
          />
        </>
      )}
      <BrandBlock
        summary={brand ? "логотип, шрифт и цвета в ролике" : "выключен"}
        checkLabel="Применить к этому ролику"
        checked={brand}
        onChange={(brand) => changeOptions({ brand })}
        style={subStyle}
        mode={options.subMode}
        caps={options.caps}
        format={options.format}
        pos={subPos}
      />
      {!jobs.job && (
        <>
          <div className="vt-actions">
            <Button variant="primary" busy={busy === "write"} disabled={!canWrite} onClick={director.write}>
              {busy === "write" ? "Пишу сценарий…" : "Написать сценарий"}
            </Button>
            <span className="muted small">1 запрос к текстовой модели. Цену ролика покажем до съёмки.</span>
          </div>
          <ErrorLine e={jobs.err} />
        </>
      )}
    </section>
  );
}
