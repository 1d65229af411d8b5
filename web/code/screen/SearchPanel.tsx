import { type Ref, useEffect, useReducer } from "react";
import { useDebouncedCallback, useExternalStore } from "@/shared/hooks";
import { MIN_QUERY_LENGTH, searchFiles } from "../files/search";
import type { Workspace } from "../workspace/Workspace";
import { ChatFiles } from "./ChatFiles";

const EDIT_PAUSE_MS = 250;

interface Props {
  workspace: Workspace;
  query: string;
  onQuery: (query: string) => void;
  fieldRef: Ref<HTMLInputElement>;
}

export function SearchPanel({ workspace, query, onQuery, fieldRef }: Props) {
  useExternalStore(workspace.store);
  // Typing in the editor must not wait for a search of the whole project.
  const [, searchAgain] = useReducer((count: number) => count + 1, 0);
  const searchLater = useDebouncedCallback(searchAgain, EDIT_PAUSE_MS);
  useEffect(() => workspace.edits.subscribe(searchLater), [workspace, searchLater]);
  const hits = searchFiles(workspace.currentTexts(), query);

  return (
    <>
      <h2>Поиск</h2>
      <input
        ref={fieldRef}
        className="ide-field"
        aria-label="Найти во всех файлах"
        placeholder="Найти во всех файлах"
        spellCheck={false}
        value={query}
        onChange={(event) => onQuery(event.target.value)}
      />
      <ChatFiles workspace={workspace}>
        <div className="ide-list">
          {hits.map(({ path, line, text }) => (
            <button
              key={`${path}:${line}`}
              type="button"
              className="ide-hit"
              onClick={() => workspace.openFile(path, line)}
            >
              <small className="ellipsis">
                {path}:{line}
              </small>
              <code className="ellipsis">{text}</code>
            </button>
          ))}
          {hits.length === 0 && query.trim().length >= MIN_QUERY_LENGTH && (
            <p className="ide-hint">Ничего не нашлось</p>
          )}
        </div>
      </ChatFiles>
    </>
  );
}
