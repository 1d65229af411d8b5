import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useIsMounted } from "@/shared/hooks";
import { IconChat, IconPencil, IconPlay, IconTrash } from "@/shared/icons";
import { refreshChats } from "@/shared/store";
import { IconButton, Spinner, Switch } from "@/shared/ui";
import { deleteTask, runTask, switchTask, type Task } from "./api";
import { describeTask } from "./schedule";

interface TaskRowProps {
  task: Task;
  onOpen: (chatId: string) => void;
  onEdit: () => void;
  /** Called after every request, also a failed one. */
  reload: () => Promise<void>;
}

export function TaskRow({ task, onOpen, onEdit, reload }: TaskRowProps) {
  const { id, title, chat_id } = task;
  const isMounted = useIsMounted();
  const [setActive] = useAction((active: boolean) => switchTask(id, active).finally(reload));

  const [run, running] = useAction(async () => {
    toast("Выполняем…");
    const { chatId, error } = await runTask(id).finally(reload);
    if (chatId) void refreshChats();
    // A run takes a while, and must not pull the user out of whatever they have gone on to.
    if (chatId && isMounted.current) onOpen(chatId);
    else toast(error || "Готово");
  });

  const [remove] = useAction(async () => {
    if (await confirmDialog(`Удалить задачу «${title}»?`)) await deleteTask(id).finally(reload);
  });

  return (
    <div className="card task">
      <Switch label={`Выполнять «${title}» по расписанию`} checked={Boolean(task.active)} onChange={setActive} />
      <div className="task-text">
        <b className="ellipsis">{title}</b>
        <small className="muted">{describeTask(task)}</small>
      </div>
      {chat_id && (
        <IconButton label="Открыть чат с результатами" onClick={() => onOpen(chat_id)}>
          <IconChat />
        </IconButton>
      )}
      <IconButton label="Выполнить сейчас" disabled={running} onClick={run}>
        {running ? <Spinner /> : <IconPlay size={14} />}
      </IconButton>
      <IconButton label="Изменить" onClick={onEdit}>
        <IconPencil />
      </IconButton>
      <IconButton label="Удалить" className="danger" onClick={remove}>
        <IconTrash />
      </IconButton>
    </div>
  );
}
