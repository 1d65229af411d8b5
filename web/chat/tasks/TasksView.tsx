import { useState } from "react";
import { useLoad } from "@/shared/hooks";
import { IconClock, IconPlus } from "@/shared/icons";
import { isUnauthorized } from "@/shared/service";
import { Button, EmptyState, ErrorText, FailureState, LoadingState, ViewBody, ViewHeader } from "@/shared/ui";
import { fetchTasks, type TaskForm } from "./api";
import { NEW_TASK } from "./schedule";
import { TaskEditor } from "./TaskEditor";
import { TaskRow } from "./TaskRow";
import "./tasks.css";

export function TasksView({ onOpen }: { onOpen: (chatId: string) => void }) {
  const { data: tasks, error, reload } = useLoad(fetchTasks);
  const [edited, setEdited] = useState<TaskForm | null>(null);
  const signInText = isUnauthorized(error) ? "Задачи доступны после входа по почте" : undefined;

  return (
    <section className="view">
      <ViewHeader
        title="Задачи по расписанию"
        sub="Сводка новостей каждое утро, анализ цен по понедельникам - результат придёт в чат"
      >
        <Button
          variant={edited ? undefined : "primary"}
          icon={<IconPlus size={14} />}
          onClick={() => setEdited(NEW_TASK)}
        >
          Новая задача
        </Button>
      </ViewHeader>
      <ViewBody width="narrow" className="tasks">
        {edited && (
          <TaskEditor
            key={edited.id ?? "new"}
            task={edited}
            onCancel={() => setEdited(null)}
            onSaved={() => {
              setEdited((now) => (now === edited ? null : now));
              void reload();
            }}
          />
        )}
        {tasks && <ErrorText error={error} />}
        {!tasks &&
          (error ? <FailureState error={error} icon={<IconClock />} signInText={signInText} /> : <LoadingState />)}
        {tasks?.map((task) => (
          <TaskRow key={task.id} task={task} onOpen={onOpen} onEdit={() => setEdited(task)} reload={reload} />
        ))}
        {tasks?.length === 0 && !edited && (
          <EmptyState
            icon={<IconClock />}
            title="Пока нет задач"
            text="Модель сама выполнит запрос по расписанию (время московское) и положит ответ в чат или пришлёт в Telegram."
          />
        )}
      </ViewBody>
    </section>
  );
}
