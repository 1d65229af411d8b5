import { useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useAction, useLatest, useLoad } from "@/shared/hooks";
import { IconMic, IconPlus } from "@/shared/icons";
import { Button, ErrorLine, FailureState, StaleNotice } from "@/shared/ui";
import { deleteVoice, listVoices, type OwnVoice } from "./api";
import { NewVoiceForm } from "./NewVoiceForm";
import { OwnVoiceRow } from "./OwnVoiceRow";
import "./voices.css";

interface OwnVoicesProps {
  value: string | null;
  /** Null when the chosen voice has been deleted. */
  onPick: (id: string | null) => void;
  locked: boolean;
}

export function OwnVoices({ value, onPick, locked }: OwnVoicesProps) {
  const list = useLoad(listVoices);
  const [isAdding, setAdding] = useState(false);
  const [error, setError] = useState<ErrorInfo | null>(null);
  const latest = useLatest({ value, onPick });

  function replaceListed(id: string, ...added: OwnVoice[]) {
    list.update((now) => ({ ...now, voices: [...added, ...now.voices.filter((voice) => voice.id !== id)] }));
  }

  function takeCreated(voice: OwnVoice) {
    replaceListed(voice.id, voice);
    latest.current.onPick(voice.id);
    setAdding(false);
    toast(`Голос «${voice.name}» готов`);
    void list.reload();
  }

  const [remove] = useAction(
    async ({ id, name }: OwnVoice) => {
      const question = `Удалить голос «${name}»? Запись и голос удалятся насовсем.`;
      if (!(await confirmDialog(question, { ok: "Удалить", danger: true }))) return;
      setError(null);
      await deleteVoice(id);
      replaceListed(id);
      if (latest.current.value === id) latest.current.onPick(null);
    },
    (thrown) => setError(errorInfo(thrown)),
  );

  if (!list.data) {
    if (!list.error) return <p className="muted small">Загружаю ваши голоса…</p>;
    return (
      <div className="vt-part-state">
        <FailureState error={list.error} icon={<IconMic />} onRetry={list.reload} />
      </div>
    );
  }

  const { voices, ...terms } = list.data;
  const hasVoices = voices.length > 0;
  return (
    <div className="vt-rows">
      <StaleNotice error={list.error} onRetry={list.reload} />
      {hasVoices && (
        <div className="vt-rows" role="radiogroup" aria-label="Мои голоса">
          {voices.map((voice) => (
            <OwnVoiceRow
              key={voice.id}
              voice={voice}
              isChosen={voice.id === value}
              locked={locked}
              onPick={() => onPick(voice.id)}
              onDelete={() => remove(voice)}
            />
          ))}
        </div>
      )}
      {hasVoices && !voices.some(({ id }) => id === value) && (
        <p className="muted small">Выберите голос - иначе диктор будет готовым голосом.</p>
      )}
      {isAdding || !hasVoices ? (
        <NewVoiceForm
          terms={terms}
          locked={locked}
          onCreated={takeCreated}
          onError={(text) => setError(text ? { text } : null)}
          onCancel={hasVoices ? () => setAdding(false) : undefined}
        />
      ) : (
        <Button size="sm" icon={<IconPlus size={14} />} disabled={locked} onClick={() => setAdding(true)}>
          Новый голос
        </Button>
      )}
      <ErrorLine e={error} />
    </div>
  );
}
