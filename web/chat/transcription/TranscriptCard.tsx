import { saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useCopy } from "@/shared/hooks";
import { IconChat, IconCopy, IconDownload } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { transcriptFileName } from "./fileName";
import type { NamedTranscript } from "./useTranscription";

interface TranscriptCardProps {
  transcript: NamedTranscript;
  onOpen: (chatId: string) => void;
}

export function TranscriptCard({ transcript, onOpen }: TranscriptCardProps) {
  const { name, text = "", minutes = 0, credits = 0, chatId } = transcript;
  const { copy } = useCopy();
  const [save] = useAction(() => saveBytesAs(new TextEncoder().encode(text), transcriptFileName(name)));

  return (
    <div className="card vstack">
      <div className="hstack wrap">
        <div className="transcript-name">
          <b className="ellipsis">{name}</b>
          <small className="muted">
            {minutes} мин · {credits} кр.
          </small>
        </div>
        {chatId && (
          <Button size="sm" icon={<IconChat size={14} />} onClick={() => onOpen(chatId)}>
            Итоги в чате
          </Button>
        )}
        <Button
          size="sm"
          icon={<IconCopy size={14} />}
          onClick={async () => (await copy(text)) && toast("Стенограмма скопирована")}
        >
          Копировать
        </Button>
        <Button size="sm" icon={<IconDownload size={14} />} onClick={save}>
          Сохранить
        </Button>
      </div>
      <pre className="transcript-text selectable">{text}</pre>
    </div>
  );
}
