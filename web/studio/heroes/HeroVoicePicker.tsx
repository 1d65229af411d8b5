import { stopVoicePreview, VoiceSampleButton } from "@/shared/audio";
import type { HeroesReply } from "./types";
import { heroVoiceKey, parseHeroVoice, sampleOf } from "./voice";

interface HeroVoicePickerProps {
  data: HeroesReply;
  /** As `heroVoiceKey` writes it. */
  value: string;
  onChange: (value: string) => void;
}

export function HeroVoicePicker({ data: { myVoices, voiceModels }, value, onChange }: HeroVoicePickerProps) {
  const sample = sampleOf(parseHeroVoice(value), myVoices);
  return (
    <div className="hstack">
      <select
        className="grow"
        aria-label="Голос героя"
        value={value}
        onChange={(event) => {
          stopVoicePreview();
          onChange(event.target.value);
        }}
      >
        <option value="">Без своего голоса - как у диктора</option>
        {myVoices.length > 0 && (
          <optgroup label="Мои голоса">
            {myVoices.map(({ id, name }) => (
              <option key={id} value={heroVoiceKey({ my: id })}>
                {name}
              </option>
            ))}
          </optgroup>
        )}
        {voiceModels.map((model) => (
          <optgroup key={model.id} label={model.name}>
            {model.voices.map(({ id, name, note }) => (
              <option key={id} value={heroVoiceKey({ model: model.id, voice: id })}>
                {note ? `${name} - ${note}` : name}
              </option>
            ))}
          </optgroup>
        ))}
      </select>
      {sample && <VoiceSampleButton k={`hero:${value}`} path={sample} />}
    </div>
  );
}
