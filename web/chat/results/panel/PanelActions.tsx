import { toast } from "@/shared/events";
import { useAction, useCopy } from "@/shared/hooks";
import { IconCheck, IconClose, IconCollapse, IconCopy, IconDownload, IconExpand } from "@/shared/icons";
import { IconButton } from "@/shared/ui";
import type { FoundResult } from "../types";
import { saveResult } from "./save";

interface Props {
  result: FoundResult;
  full: boolean;
  onFull: (full: boolean) => void;
  onClose: () => void;
}

export function PanelActions({ result, full, onFull, onClose }: Props) {
  const { copied, copy } = useCopy(() => toast("Не удалось скопировать"));
  const [save] = useAction(saveResult);
  return (
    <div className="result-actions">
      <IconButton label="Копировать" onClick={() => copy(result.content)}>
        {copied ? <IconCheck /> : <IconCopy />}
      </IconButton>
      <IconButton
        label={`Скачать файл .${result.ext}`}
        title={`Скачать .${result.ext}`}
        disabled={result.partial}
        onClick={() => save(result)}
      >
        <IconDownload />
      </IconButton>
      <IconButton
        label={full ? "Свернуть" : "Открыть на весь экран"}
        title={full ? "Свернуть" : "На весь экран"}
        onClick={() => onFull(!full)}
      >
        {full ? <IconCollapse /> : <IconExpand />}
      </IconButton>
      <IconButton label="Закрыть панель" title="Закрыть (Esc)" onClick={onClose}>
        <IconClose />
      </IconButton>
    </div>
  );
}
