import { useCallback } from "react";
import { AudioPlayer, formatClock } from "@/shared/audio";
import { IconMic, IconStop } from "@/shared/icons";
import { Button, Field } from "@/shared/ui";
import type { VoiceTerms } from "./api";
import { speechLengthText, tooShortText } from "./rules";
import type { VoiceRecording } from "./useVoiceRecording";

interface MicrophoneSourceProps {
  terms: VoiceTerms;
  recording: VoiceRecording;
  disabled: boolean;
}

function Playback({ url, file }: { url: string; file: File }) {
  const readBytes = useCallback(async () => new Uint8Array(await file.arrayBuffer()), [file]);
  return <AudioPlayer compact src={url} fetchBytes={readBytes} />;
}

export function MicrophoneSource({ terms, recording, disabled }: MicrophoneSourceProps) {
  const { state } = recording;
  return (
    <>
      <Field group label="Прочитайте вслух">
        <blockquote className="vt-passage">{terms.text}</blockquote>
      </Field>
      {state.phase === "done" && <Playback url={state.url} file={state.file} />}
      <div className="hstack wrap vt-rec">
        {"seconds" in state && (
          <span className="hstack" role="timer">
            {state.phase === "rec" && <span className="rec-dot" />}
            {formatClock(state.seconds).padStart(5, "0")}
          </span>
        )}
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
      {state.phase === "done" && state.seconds < terms.minSec && <p className="err small">{tooShortText(terms)}</p>}
      <p className="muted small">От {speechLengthText(terms)}, лучше 30 с - 1 мин в тишине, без музыки.</p>
    </>
  );
}
