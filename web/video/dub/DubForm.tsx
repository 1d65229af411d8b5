import { findModel } from "@/shared/catalog";
import { Checkbox, Field, Select } from "@/shared/ui";
import { ChoiceField, LANGUAGES, VOICE_OVER_MODELS, VoiceSelect } from "../kit";
import { AUTO_VOICE, type DubOptions } from "./dub";

const MODES = [
  ["duck", "Приглушить под новым голосом"],
  ["replace", "Только новый голос"],
] as const;

const MODE_HINTS = {
  duck: "Музыка и шумы остаются, оригинальная речь звучит тихо - как в закадровом переводе.",
  replace: "Остаётся только перевод: без музыки и фоновых звуков оригинала.",
};

export function DubForm({ opts, edit }: { opts: DubOptions; edit: (change: Partial<DubOptions>) => void }) {
  const models = VOICE_OVER_MODELS.flatMap((id) => findModel(id) ?? []).map(({ id, name }) => [id, name] as const);
  const voiceHint =
    opts.voice === AUTO_VOICE
      ? "Мужской или женский по оригиналу, разным спикерам - разные голоса."
      : "Один голос для всех спикеров.";

  return (
    <>
      <Field
        label="Перевести на"
        hint="Язык оригинала определим сами. Перевод подгоняется по длине под каждую реплику."
      >
        <Select aria-label="Перевести на" items={LANGUAGES} value={opts.lang} onChange={(lang) => edit({ lang })} />
      </Field>
      <ChoiceField
        label="Озвучка"
        items={models}
        value={opts.voiceModel}
        onChange={(voiceModel) => edit({ voiceModel, voice: AUTO_VOICE })}
      />
      <Field group label="Голос" hint={`${voiceHint} Клонирования голоса пока нет - подбираем похожий.`}>
        <VoiceSelect
          modelId={opts.voiceModel}
          first={[AUTO_VOICE, "Подобрать по голосу спикера"]}
          value={opts.voice}
          onChange={(voice) => edit({ voice })}
        />
      </Field>
      <ChoiceField
        label="Оригинальный звук"
        hint={MODE_HINTS[opts.mode]}
        items={MODES}
        value={opts.mode}
        onChange={(mode) => edit({ mode })}
      />
      <Checkbox checked={opts.burn} onChange={(burn) => edit({ burn })}>
        Вшить субтитры перевода в видео
      </Checkbox>
    </>
  );
}
