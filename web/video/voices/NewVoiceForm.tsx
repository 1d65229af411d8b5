import { useState } from "react";
import type { PickedFile } from "@/shared/desktop";
import { errorInfo } from "@/shared/errors";
import { useAction } from "@/shared/hooks";
import { creditsText } from "@/shared/text";
import { Button, Field, Input, Segmented } from "@/shared/ui";
import { createVoice, type Gender, type OwnVoice, type VoiceTerms } from "./api";
import { FileSource } from "./FileSource";
import { MicrophoneSource } from "./MicrophoneSource";
import { GENDER_LABELS } from "./rules";
import { useVoiceRecording } from "./useVoiceRecording";

const GENDERS = [
  ["m", GENDER_LABELS.m],
  ["f", GENDER_LABELS.f],
] as const;

const SOURCES = [
  ["mic", "Записать с микрофона"],
  ["file", "Загрузить файл"],
] as const;

interface NewVoiceFormProps {
  terms: VoiceTerms;
  locked: boolean;
  onCreated: (voice: OwnVoice) => void;
  onError: (text: string | null) => void;
  onCancel?: () => void;
}

export function NewVoiceForm({ terms, locked, onCreated, onError, onCancel }: NewVoiceFormProps) {
  const [name, setName] = useState("");
  const [gender, setGender] = useState<Gender>("m");
  const [src, setSrc] = useState<"mic" | "file">("mic");
  const [file, setFile] = useState<PickedFile | null>(null);
  const [percent, setPercent] = useState(0);
  const recording = useVoiceRecording(terms.maxSec, onError);

  function usableSource(): PickedFile | null {
    if (src === "file") return file && { ...file, type: "application/octet-stream" };
    const { state } = recording;
    if (state.phase !== "done" || state.seconds < terms.minSec) return null;
    return { name: state.file.name, size: state.file.size, type: state.file.type, file: state.file };
  }
  const source = usableSource();

  const [create, isCreating] = useAction(
    async () => {
      if (!source) return;
      onError(null);
      setPercent(0);
      onCreated(await createVoice(source, { gender, label: name.trim(), src }, setPercent));
    },
    (error) => onError(errorInfo(error).text),
  );
  const disabled = locked || isCreating;
  const progressText = percent > 0 && percent < 100 ? `Загружаю… ${percent}%` : "Создаю голос…";

  return (
    <div className="vt-inset">
      <div className="vt-row">
        <Field label="Название голоса">
          <Input value={name} maxLength={60} placeholder="Например: Мой голос" disabled={disabled} onChange={setName} />
        </Field>
        <Field group label="Голос">
          <Segmented items={GENDERS} value={gender} disabled={disabled} onChange={setGender} />
        </Field>
      </div>
      <Segmented
        items={SOURCES}
        value={src}
        disabled={disabled || recording.isActive}
        onChange={(chosen) => {
          setSrc(chosen);
          onError(null);
        }}
      />
      {src === "mic" ? (
        <MicrophoneSource terms={terms} recording={recording} disabled={disabled} />
      ) : (
        <FileSource terms={terms} file={file} disabled={disabled} onFile={setFile} onError={onError} />
      )}
      <p className="muted small">Используйте только свой голос или голос человека, который разрешил это</p>
      <div className="hstack wrap">
        <Button busy={isCreating} disabled={locked || !source} onClick={create}>
          {isCreating ? progressText : `Создать голос · ${creditsText(terms.credits)}`}
        </Button>
        {onCancel && (
          <Button variant="ghost" disabled={disabled} onClick={onCancel}>
            Отмена
          </Button>
        )}
        <span className="muted small">Кредиты спишутся при создании. Не получится - вернём.</span>
      </div>
    </div>
  );
}
