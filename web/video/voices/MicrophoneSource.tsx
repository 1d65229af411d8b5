import { formatClock } from "@/shared/audio";
import { IconMic, IconStop } from "@/shared/icons";
import { Button, Field } from "@/shared/ui";
import type { VoiceTerms } from "./api";
import { speechLengthText } from "./rules";
import type { VoiceRecording } from "./useVoiceRecording";

interface MicrophoneSourceProps {
  terms: VoiceTerms;
  recording: VoiceRecording;
  disabled: boolean;
}

export function MicrophoneSource({ terms, recording, disabled }: MicrophoneSourceProps) {
  const { state } = recording;
  return (
    <>
      <Field group label="Прочитайте вслух">
        <blockquote className="vt-passage">{terms.text}</blockquote>
      </Field>
      <div className="hstack wrap vt-rec">
        {"seconds" in state && (
          <span className="hstack" role="timer">
            {state.phase === "rec" && <span className="rec-dot" />}
            {formatClock(state.seconds).padStart(5, "0")}
          </span>
        )}
        {/* biome-ignore lint/a11y/useMediaCaption: the user's own recording of the passage above */}
        {state.phase === "done" && <audio src={state.url} controls />}
        {state.phase === "rec" ? (
          <Button icon={<IconStop size={12} />} onClick={recording.stop}>
            Стоп
          </Button>
        ) : (
          <Button
            icon={<IconMic size={14} />}
            busy={state.phase === "opening"}
            disabled={disabled}
            onClick={recording.start}
          >
            {state.phase === "done" ? "Перезаписать" : "Записать с микрофона"}
          </Button>
        )}
      </div>
      {state.phase === "done" && state.seconds < terms.minSec && (
        <p className="err small">Запись короче {terms.minSec} секунд - перезапишите подольше.</p>
      )}
      <p className="muted small">От {speechLengthText(terms)}, лучше 30 с - 1 мин в тишине, без музыки.</p>
    </>
  );
}
