import { IconClose, IconDownload, IconPlus } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { Button, IconButton, Modal } from "@/shared/ui";
import { canAttach, isFromChat, itemName } from "./items";
import type { ItemProps } from "./useItemActions";

export function Lightbox({ item, actions, onClose }: ItemProps & { onClose: () => void }) {
  const name = itemName(item);
  const leaveBy = (action: "ask" | "openSource") => () => {
    onClose();
    actions[action](item);
  };

  return (
    <Modal label={name} className="media-lightbox" backdropClassName="media-lightbox-bg" onClose={onClose}>
      <img src={mediaUrl(item.cover || item.url)} alt={name} />
      <footer className="hstack">
        <b className="ellipsis grow">{name}</b>
        <Button variant="primary" size="sm" icon={<IconDownload size={13} />} onClick={() => actions.save(item)}>
          Сохранить как…
        </Button>
        {canAttach(item) && (
          <Button size="sm" icon={<IconPlus size={13} />} onClick={leaveBy("ask")}>
            В новый запрос
          </Button>
        )}
        <Button size="sm" onClick={leaveBy("openSource")}>
          {isFromChat(item) ? "Открыть чат" : "Открыть"}
        </Button>
        <IconButton label="Закрыть" onClick={onClose}>
          <IconClose size={15} />
        </IconButton>
      </footer>
    </Modal>
  );
}
