import { type PickedFile, pickOneFile } from "@/shared/desktop";
import { useAction } from "@/shared/hooks";
import { IconFile } from "@/shared/icons";
import { formatSize } from "@/shared/text";
import { Button } from "@/shared/ui";
import type { VoiceTerms } from "./api";
import { fileRefusal, speechLengthText, VOICE_FILE_FILTER } from "./rules";

interface FileSourceProps {
  terms: VoiceTerms;
  file: PickedFile | null;
  disabled: boolean;
  onFile: (file: PickedFile) => void;
  onError: (text: string | null) => void;
}

export function FileSource({ terms, file, disabled, onFile, onError }: FileSourceProps) {
  const [choose] = useAction(async () => {
    const picked = await pickOneFile("Запись голоса", VOICE_FILE_FILTER);
    if (!picked) return;
    const refusal = fileRefusal(picked);
    onError(refusal);
    if (!refusal) onFile(picked);
  });

  return (
    <div className="hstack">
      <Button icon={<IconFile size={14} />} disabled={disabled} onClick={choose}>
        {file ? "Другой файл" : "Выбрать файл"}
      </Button>
      {file ? (
        <span className="ellipsis">{file.size ? `${file.name} · ${formatSize(file.size)}` : file.name}</span>
      ) : (
        <span className="muted small">
          Аудио до 50 МБ или видео до 300 МБ - звук возьмём из него. Нужно от {speechLengthText(terms)}.
        </span>
      )}
    </div>
  );
}
