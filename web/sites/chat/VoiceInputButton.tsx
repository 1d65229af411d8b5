import { IconMic } from "@/shared/icons";
import { formatDuration } from "@/shared/text";
import { IconButton, Spinner } from "@/shared/ui";
import { useVoiceInput } from "./useVoiceInput";

export function VoiceInputButton({ disabled, onText }: { disabled: boolean; onText: (text: string) => void }) {
  const { seconds, recognising, start, stop } = useVoiceInput(onText);
  return seconds === null ? (
    <IconButton label="Сказать голосом" className="sbp-mic" disabled={disabled || recognising} onClick={start}>
      {recognising ? <Spinner /> : <IconMic />}
    </IconButton>
  ) : (
    <IconButton label="Остановить запись" className="sbp-mic rec" onClick={stop}>
      {formatDuration(seconds)}
    </IconButton>
  );
}
