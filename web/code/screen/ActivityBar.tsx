import { IconFile, IconSearch, IconTerminal } from "@/shared/icons";
import { IconButton } from "@/shared/ui";
import type { Side } from "./useSidePanel";

interface Props {
  side: Side;
  showsOutput: boolean;
  onToggleOutput: () => void;
}

export function ActivityBar({ side, showsOutput, onToggleOutput }: Props) {
  const showsFiles = side.shown === "files";
  return (
    <nav className="ide-bar" aria-label="Панели">
      <IconButton
        label={showsFiles ? "Скрыть панель проекта" : "Файлы проекта"}
        on={showsFiles}
        onClick={() => side.toggle("files")}
      >
        <IconFile size={20} />
      </IconButton>
      <IconButton
        label="Поиск по файлам · Ctrl+Shift+F"
        on={side.shown === "search"}
        onClick={() => side.toggle("search")}
      >
        <IconSearch size={20} />
      </IconButton>
      <div className="grow" />
      <IconButton label="Вывод · Ctrl+J" on={showsOutput} onClick={onToggleOutput}>
        <IconTerminal size={20} />
      </IconButton>
    </nav>
  );
}
