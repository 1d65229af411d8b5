import { IconMic } from "@/shared/icons";
import { formatDuration } from "@/shared/text";
import { cx, Spinner } from "@/shared/ui";
import { useDictation } from "./useDictation";
import "./dictation.css";

interface DictationButtonProps {
  onText: (text: string) => void;
  disabled?: boolean;
  className?: string;
}

export function DictationButton({ onText, disabled, className = "ico c-ico" }: DictationButtonProps) {
  const { seconds, waiting, start, stop } = useDictation(onText);

  return seconds === null ? (
    <button
      type="button"
      className={cx(className, "dict")}
      title="Надиктовать: нажмите, говорите, нажмите ещё раз"
      aria-label="Надиктовать"
      disabled={waiting || disabled}
      onClick={() => start()}
    >
      {waiting ? <Spinner /> : <IconMic size={17} />}
    </button>
  ) : (
    <button
      type="button"
      className={cx(className, "dict rec")}
      title="Остановить и вставить текст"
      aria-label="Остановить запись"
      onClick={() => stop()}
    >
      <span className="rec-dot" />
      {formatDuration(seconds)}
    </button>
  );
}
