import { useState } from "react";
import { findModel } from "@/shared/catalog";
import { IconDoc } from "@/shared/icons";
import { formatDay } from "@/shared/text";
import { cx, EmptyState, ErrorText, LoadingState, SearchField, ViewHeader } from "@/shared/ui";
import { NotePage } from "./NotePage";
import { useNotes } from "./useNotes";
import "./notes.css";

export function NotesView({ onOpen }: { onOpen: (chatId: string) => void }) {
  const [search, setSearch] = useState("");
  const { notes, error, selected, select, remove } = useNotes(search);

  return (
    <section className="view">
      <ViewHeader title="Заметки" sub="Удачные ответы одним нажатием - закладка под ответом" />
      <div className="notes">
        <div className="notes-side">
          <SearchField placeholder="Поиск по заметкам" value={search} onChange={setSearch} />
          <div className="notes-list">
            {!notes && (error ? <ErrorText error={error} /> : <LoadingState />)}
            {notes?.map((note) => (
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
            ))}
            {notes?.length === 0 && (
              <p className="muted">
                {search.trim() ? "Ничего не нашлось" : "Сохраняйте удачные ответы закладкой под ответом"}
              </p>
            )}
          </div>
        </div>
        {selected ? (
          <NotePage key={selected.id} note={selected} onOpen={onOpen} onDelete={() => remove(selected)} />
        ) : (
          <EmptyState
            icon={<IconDoc />}
            title="Заметки"
            text="Нажмите закладку под любым ответом - он сохранится сюда, с поиском и экспортом в Word."
          />
        )}
      </div>
    </section>
  );
}
