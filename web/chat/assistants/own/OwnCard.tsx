import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useCopy } from "@/shared/hooks";
import { IconChat, IconPencil, IconShare, IconTrash } from "@/shared/icons";
import { Button, IconButton } from "@/shared/ui";
import { AssistantBadge } from "../../AssistantBadge";
import { assistantLink, deleteAssistant } from "../api";
import { knowledgeText, shownAvatar, statusOf } from "../describe";
import { StatsGrid } from "../StatsGrid";
import type { OwnAssistant } from "../types";

export interface OwnActions {
  onOpen: (id: string) => void;
  onChat: (id: string) => void;
  onEdit: (id: string) => void;
}

interface OwnCardProps extends OwnActions {
  assistant: OwnAssistant;
  referral?: string | null;
  onDeleted: () => void;
}

export function OwnCard({ assistant, referral, onOpen, onChat, onEdit, onDeleted }: OwnCardProps) {
  const { id, name, files, stats, visibility } = assistant;
  const { copy } = useCopy();
  const copyLink = async () =>
    (await copy(assistantLink(id, referral))) &&
    toast("Ссылка скопирована. Новички по ней засчитываются вам как приглашённые");

  const [remove] = useAction(async () => {
    const question = `Удалить «${name}»? Чаты с ним останутся, но без его инструкции и файлов.`;
    if (!(await confirmDialog(question, { danger: true, ok: "Удалить" }))) return;
    await deleteAssistant(id);
    onDeleted();
  });

  return (
    <div className="card vstack as-own">
      <button type="button" className="as-head" onClick={() => onOpen(id)}>
        <AssistantBadge avatar={shownAvatar(assistant)} size={40} />
        <span className="as-text">
          <b className="ellipsis">{name}</b>
          <small className="muted">
            {statusOf(assistant)} · {knowledgeText(files)}
          </small>
        </span>
      </button>
      <StatsGrid stats={stats} />
      <div className="hstack">
        <Button size="sm" icon={<IconChat size={14} />} onClick={() => onChat(id)}>
          Чат
        </Button>
        <Button size="sm" icon={<IconPencil size={14} />} onClick={() => onEdit(id)}>
          Изменить
        </Button>
        {visibility !== "private" && (
          <Button size="sm" icon={<IconShare size={14} />} onClick={copyLink}>
            Ссылка
          </Button>
        )}
        <IconButton label="Удалить" className="danger" onClick={remove}>
          <IconTrash />
        </IconButton>
      </div>
    </div>
  );
}
