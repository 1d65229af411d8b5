import { useEffect, useRef, useState } from "react";
import { useEscape, useExternalStore, useFocusTrap, useLatest, useStoredState } from "@/shared/hooks";
import { IconClose, IconMic } from "@/shared/icons";
import { Button, IconButton, Segmented } from "@/shared/ui";
import { Conversation, type Phase } from "./Conversation";
import { Orb } from "./Orb";
import { Subtitles } from "./Subtitles";
import "./voice.css";

const VOICES = [
  ["coral", "Тёплый"],
  ["sage", "Спокойный"],
  ["ash", "Мужской"],
  ["verse", "Выразительный"],
] as const;

const PHASE_LABELS: Record<Phase, string> = {
  starting: "Подключаем микрофон…",
  listening: "Слушаю",
  thinking: "Думаю…",
  speaking: "Отвечаю - можно перебить",
  paused: "Пауза",
  error: "Что-то не так",
};

const readVoice = (stored: string | null) => VOICES.find(([id]) => id === stored)?.[0] ?? "coral";

export function VoiceConversation({ onClose }: { onClose: (chatId: string | null) => void }) {
  const [voice, setVoice] = useStoredState("qorn_voice_mode", readVoice);
  const [showsSubtitles, setShowsSubtitles] = useState(true);
  const latestVoice = useLatest(voice);
  const [conversation] = useState(() => new Conversation(() => latestVoice.current));
  const state = useExternalStore(conversation.store);
  const { phase, paused } = state;
  const dialog = useRef<HTMLDivElement>(null);
  const close = () => onClose(conversation.chatId);

  useEffect(() => conversation.start(), [conversation]);
  useEscape(close);
  useFocusTrap(dialog);

  return (
    <div
      ref={dialog}
      className="vm overlay"
      data-phase={phase}
      role="dialog"
      aria-modal
      aria-label="Голосовой режим"
      tabIndex={-1}
    >
      <header className="vm-top" data-drag-region>
        <IconMic />
        <b className="grow" data-drag-region>
          Голосовой режим
        </b>
        <Segmented label="Голос" value={voice} onChange={setVoice} items={VOICES} />
      </header>
      <div className="vm-centre">
        <Orb conversation={conversation} />
        <p className="vm-phase" role="status">
          {PHASE_LABELS[phase]}
        </p>
        {phase === "error" ? (
          <div className="vm-subs">
            <p className="vm-error" role="alert">
              {state.error}
            </p>
            {state.hasMicrophone && (
              <Button variant="lime" onClick={() => conversation.listenAgain()}>
                Слушать снова
              </Button>
            )}
          </div>
        ) : (
          showsSubtitles && <Subtitles state={state} />
        )}
      </div>
      <div className="vm-controls">
        <IconButton label="Субтитры" on={showsSubtitles} onClick={() => setShowsSubtitles(!showsSubtitles)}>
          CC
        </IconButton>
        <IconButton
          label={paused ? "Продолжить" : "Пауза"}
          className="vm-pause"
          disabled={phase === "starting" || phase === "error"}
          onClick={() => conversation.togglePause()}
        >
          {paused ? <IconMic size={24} /> : <i />}
        </IconButton>
        <IconButton label="Завершить разговор" title="Завершить · Esc" className="vm-end" onClick={close}>
          <IconClose size={20} />
        </IconButton>
      </div>
      <small className="vm-price">≈ 3-4 кредита (около 1 ₽) за минуту разговора · разговор сохранится в чат</small>
    </div>
  );
}
