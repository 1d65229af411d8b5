import { useEffect, useRef } from "react";
import { useEscape, useFocusTrap, useOutsideClick } from "@/shared/hooks";
import { isSubmitKey } from "@/shared/ui";
import { fileName } from "../files/paths";
import { matchPaths } from "../files/search";
import { FileBadge } from "./FileBadge";

interface Props {
  paths: string[];
  query: string;
  onQuery: (query: string) => void;
  onOpen: (path: string) => void;
  onClose: () => void;
}

export function QuickOpen({ paths, query, onQuery, onOpen, onClose }: Props) {
  const box = useRef<HTMLDivElement>(null);
  const field = useRef<HTMLInputElement>(null);
  const matches = matchPaths(paths, query);
  useEscape(onClose);
  useOutsideClick(box, onClose);
  useEffect(() => field.current?.focus(), []);
  useFocusTrap(box);

  function open(path?: string) {
    if (!path) return;
    onOpen(path);
    onClose();
  }

  return (
    <div className="ide-pal">
      <div ref={box} role="dialog" aria-modal aria-label="Открыть файл" tabIndex={-1}>
        <input
          ref={field}
          className="ide-field"
          aria-label="Имя файла"
          placeholder="Имя файла"
          spellCheck={false}
          value={query}
          onChange={(event) => onQuery(event.target.value)}
          onKeyDown={(event) => isSubmitKey(event) && open(matches[0])}
        />
        <div className="ide-list">
          {matches.map((path) => (
            <button key={path} type="button" className="ide-file" onClick={() => open(path)}>
              <FileBadge path={path} />
              {fileName(path)}
              <small className="ellipsis">{path}</small>
            </button>
          ))}
          {matches.length === 0 && <p className="ide-hint">Нет таких файлов</p>}
        </div>
      </div>
    </div>
  );
}
