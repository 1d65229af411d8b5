import type { ModelRecord } from "@/shared/catalog";
import { Input, Segmented } from "@/shared/ui";
import { StudioField, StudioSlider } from "../controls/fields";
import type { FormEdit } from "../session/useToolForm";
import type { VoiceForm } from "./form";
import { VOICE_EMOTIONS } from "./texts";
import { VoiceChoice } from "./VoiceChoice";

export function VoicePanel({ model, form, edit }: { model: ModelRecord; form: VoiceForm; edit: FormEdit<VoiceForm> }) {
  const { voices = [], ...media } = model.media ?? {};
  return (
    <aside className="st-panel vo-panel">
      <StudioField label="Голос" hint={`${voices.length} на выбор`}>
        <div className="vo-voices" role="radiogroup" aria-label="Голос">
          {voices.map((voice) => (
            <VoiceChoice
              key={voice.id}
              model={model}
              voice={voice}
              chosen={voice.id === form.voice}
              onChoose={() => edit({ voice: voice.id })}
            />
          ))}
        </div>
      </StudioField>
      {media.stability && (
        <StudioSlider
          label="Стабильность"
          hint={["Больше эмоций", "Ровнее"]}
          min={0}
          max={1}
          step={0.05}
          value={form.stability ?? 0.5}
          onChange={(stability) => edit({ stability })}
        />
      )}
      {media.speed && (
        <StudioSlider
          label="Скорость"
          hint={["Медленнее", "Быстрее"]}
          min={0.5}
          max={2}
          step={0.05}
          value={form.speed ?? 1}
          onChange={(speed) => edit({ speed })}
        />
      )}
      {media.emotion && (
        <StudioField label="Эмоция">
          <Segmented
            label="Эмоция"
            items={VOICE_EMOTIONS}
            value={form.emotion ?? "auto"}
            onChange={(emotion) => edit({ emotion })}
          />
        </StudioField>
      )}
      {media.styleNote && (
        <StudioField label="Как читать" hint="подача, темп, настроение">
          <Input
            aria-label="Как читать"
            placeholder="Шёпотом, загадочно / как спортивный комментатор"
            value={form.styleNote ?? ""}
            onChange={(styleNote) => edit({ styleNote })}
          />
        </StudioField>
      )}
      <p className="muted small">Цена зависит от длины текста. Если озвучка не получится, кредиты вернутся.</p>
    </aside>
  );
}
