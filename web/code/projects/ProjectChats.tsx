import { findModel, ModelAvatar } from "@/shared/catalog";
import { formatDayLong } from "@/shared/text";
import type { ProjectChat } from "./api";

export function ProjectChats({ chats, onOpen }: { chats: ProjectChat[]; onOpen: (chatId: string) => void }) {
  return (
    <>
      <h3 className="v-h">Чаты проекта</h3>
      {chats.length === 0 && <p className="muted">Начните чат - модель сразу увидит файлы и инструкцию.</p>}
      <div className="card pj-rows">
        {chats.map(({ id, title, model_id, updated_at }) => {
          const model = findModel(model_id);
          return (
            <button key={id} type="button" className="list-row pj-row" onClick={() => onOpen(id)}>
              {model && <ModelAvatar model={model} size={20} />}
              <span className="pj-text">
                <b className="ellipsis">{title}</b>
                <small className="muted">{formatDayLong(updated_at)}</small>
              </span>
            </button>
          );
        })}
      </div>
    </>
  );
}
