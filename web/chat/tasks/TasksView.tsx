import { useState } from "react";
import { useLoad } from "@/shared/hooks";
import { IconClock, IconPlus } from "@/shared/icons";
import { Button, EmptyState, LoadView, Placeholder, ViewBody, ViewHeader } from "@/shared/ui";
import { fetchTasks, type TaskForm } from "./api";
import { NEW_TASK } from "./schedule";
import { TaskEditor } from "./TaskEditor";
import { TaskRow } from "./TaskRow";
import "./tasks.css";

export function TasksView({ onOpen }: { onOpen: (chatId: string) => void }) {
  const loaded = useLoad(fetchTasks);
  const { reload } = loaded;
  const [edited, setEdited] = useState<TaskForm | null>(null);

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
        <LoadView
          loaded={loaded}
          placeholder={<Placeholder count={3} className="tasks-ph" />}
          icon={<IconClock />}
          signInText="Задачи доступны после входа по почте"
          isEmpty={(tasks) => tasks.length === 0}
          empty={
            !edited && (
              <EmptyState
                icon={<IconClock />}
                title="Пока нет задач"
                text="Модель сама выполнит запрос по расписанию (время московское) и положит ответ в чат или пришлёт в Telegram."
              />
            )
          }
        >
          {(tasks) =>
            tasks.map((task) => (
              <TaskRow key={task.id} task={task} onOpen={onOpen} onEdit={() => setEdited(task)} reload={reload} />
            ))
          }
        </LoadView>
      </ViewBody>
    </section>
  );
}
