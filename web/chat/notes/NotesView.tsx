import { useState } from "react";
import { findModel } from "@/shared/catalog";
import { IconDoc } from "@/shared/icons";
import { formatDay } from "@/shared/text";
import { cx, EmptyState, FailureState, LoadView, Placeholder, SearchField, ViewHeader } from "@/shared/ui";
import type { Note } from "./api";
import { NotePage } from "./NotePage";
import { useNotes } from "./useNotes";
import "./notes.css";

export function NotesView({ onOpen }: { onOpen: (chatId: string) => void }) {
  const [search, setSearch] = useState("");
  const { loaded, selected, select, remove } = useNotes(search);
  const { data: notes, error, reload } = loaded;

  function row(note: Note) {
    return (
      <button
        key={note.id}
        type="button"
        className={cx("list-row note-row", note.id === selected?.id && "on")}
        aria-current={note.id === selected?.id}
        onClick={() => select(note)}
      >
        <b className="ellipsis">{note.title}</b>
        <small className="muted ellipsis">
          {formatDay(note.created_at)} · {findModel(note.model_id)?.name ?? "заметка"}
        </small>
      </button>
    );
  }

  function page() {
    if (selected)
      return <NotePage key={selected.id} note={selected} onOpen={onOpen} onDelete={() => remove(selected)} />;
    if (!notes) return <Placeholder shape="lines" count={8} className="note-ph" />;
    return (
      <EmptyState
        icon={<IconDoc />}
        title="Заметки"
        text="Нажмите закладку под любым ответом - он сохранится сюда, с поиском и экспортом в Word."
      />
    );
  }

  return (
    <section className="view">
      <ViewHeader title="Заметки" sub="Удачные ответы одним нажатием - закладка под ответом" />
      {!notes && error ? (
        // Nothing has come, so there is nothing to search either.
        <FailureState error={error} icon={<IconDoc />} onRetry={reload} />
      ) : (
        <div className="notes">
          <div className="notes-side">
            <SearchField placeholder="Поиск по заметкам" value={search} onChange={setSearch} />
            <div className="notes-list">
              <LoadView
                loaded={loaded}
                placeholder={<Placeholder count={6} className="notes-ph" />}
                isEmpty={(found) => found.length === 0}
                empty={
                  <p className="muted">
                    {search.trim() ? "Ничего не нашлось" : "Сохраняйте удачные ответы закладкой под ответом"}
                  </p>
                }
              >
                {(found) => found.map(row)}
              </LoadView>
            </div>
          </div>
          {page()}
        </div>
      )}
    </section>
  );
}
