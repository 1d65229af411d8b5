import { VoiceSampleButton, voicePreviewUrl } from "@/shared/audio";
import { findModel } from "@/shared/catalog";
import { Select } from "@/shared/ui";

interface VoiceSelectProps {
  modelId: string;
  value: string;
  onChange: (voice: string) => void;
  /** An entry before the model's voices. */
  first?: readonly [value: string, label: string];
  disabled?: boolean;
}

/** The voices of a voice-over model, and a sample of the chosen one. */
export function VoiceSelect({ modelId, value, onChange, first, disabled }: VoiceSelectProps) {
  const media = findModel(modelId)?.media;
  const voices = media?.voices ?? [];
  const chosen = voices.find(({ id }) => id === value);
  const items = voices.map(({ id, name, note }) => [id, note ? `${name} - ${note}` : name] as const);

  return (
    <div className="hstack">
      <Select
        className="grow"
        aria-label="Голос"
        value={value}
        items={first ? [first, ...items] : items}
        disabled={disabled}
        onChange={onChange}
      />
      {chosen && (media?.preview || chosen.preview) && (
        <VoiceSampleButton k={`${modelId}:${value}`} path={voicePreviewUrl(modelId, value)} name={chosen.name} />
      )}
    </div>
  );
}
