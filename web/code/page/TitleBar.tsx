import { IconChat, IconGlobe, IconPlus } from "@/shared/icons";
import { useStore } from "@/shared/store";
import { HistoryMenu } from "./HistoryMenu";

interface Props {
  chatId: string | null;
  /** The linked folder's name, or empty. */
  folder: string;
  onExit: () => void;
  onOpen: (chatId: string) => void;
  onNew: () => void;
  onPublish: () => void;
}

export function TitleBar({ chatId, folder, onExit, onOpen, onNew, onPublish }: Props) {
  const chatTitle = useStore(({ chats }) => chats.find(({ id }) => id === chatId)?.title);
  const title = folder || chatTitle;

  return (
    <header className="cs-bar" data-drag-region>
      <div className="cs-actions" data-drag-region>
        <button type="button" className="cs-btn" title="Вернуться к чатам" onClick={() => onExit()}>
          <IconChat size={14} />
          Чаты
        </button>
        <HistoryMenu current={chatId} onOpen={onOpen} />
        <button type="button" className="cs-btn" title="Новый проект" onClick={onNew}>
          <IconPlus size={14} />
          Новый проект
        </button>
        {chatId && (
          <button
            type="button"
            className="cs-btn"
            title="Выложить сайт в интернет: адрес с HTTPS или свой домен"
            onClick={onPublish}
          >
            <IconGlobe size={14} />
            Опубликовать
          </button>
        )}
      </div>
      <div className="cs-title ellipsis">
        {title && (
          <>
            <b>{title}</b>
            {" - "}
          </>
        )}
        Тевло Код
      </div>
    </header>
  );
}
