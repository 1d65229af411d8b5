import { useVoicePreview, VoiceSampleMark, voicePreviewUrl } from "@/shared/audio";
import type { ModelRecord, VoiceOption } from "@/shared/catalog";
import { IconCheck } from "@/shared/icons";
import { Button, cx } from "@/shared/ui";
import { VoiceOrb } from "./VoiceOrb";

interface VoiceChoiceProps {
  model: ModelRecord;
  voice: VoiceOption;
  chosen: boolean;
  onChoose: () => void;
}

export function VoiceChoice({ model, voice, chosen, onChoose }: VoiceChoiceProps) {
  const { playing, toggle } = useVoicePreview();
  const key = `${model.id}:${voice.id}`;
  const isPlaying = playing === key;

  return (
    <div className={cx("vo-voice", chosen && "on")}>
      {/* biome-ignore lint/a11y/useSemanticElements: a radio input cannot hold a badge and two lines of text */}
      <button type="button" role="radio" aria-checked={chosen} className="vo-pick" onClick={onChoose}>
        <VoiceOrb id={voice.id} name={voice.name} pulsing={isPlaying} />
        <span className="grow">
          <b className="ellipsis">{voice.name}</b>
          <small className="muted ellipsis">{voice.note}</small>
        </span>
        {chosen && <IconCheck size={14} />}
      </button>
      {(model.media?.preview || voice.preview) && (
        <Button
          variant="ghost"
          size="sm"
          aria-label={`${isPlaying ? "Остановить пример голоса" : "Пример голоса"} ${voice.name}`}
          icon={<VoiceSampleMark k={key} />}
          onClick={() => toggle(key, voicePreviewUrl(model.id, voice.id))}
        >
          Пример
        </Button>
      )}
    </div>
  );
}
