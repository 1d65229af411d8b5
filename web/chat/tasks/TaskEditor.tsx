import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { Button, Checkbox, Chip, Input, TextArea } from "@/shared/ui";
import { saveTask, type TaskForm } from "./api";
import { ModelChoice } from "./ModelChoice";
import { parseTime, toggleDay, WEEKDAYS } from "./schedule";
import { TimeField } from "./TimeField";

interface TaskEditorProps {
  task: TaskForm;
  onSaved: () => void;
  onCancel: () => void;
}

export function TaskEditor({ task, onSaved, onCancel }: TaskEditorProps) {
  const [form, setForm] = useState(task);
  const change = (fields: Partial<TaskForm>) => setForm((now) => ({ ...now, ...fields }));
  const time = parseTime(form.time);
  const [save, saving] = useAction(async () => {
    if (!time) return;
    await saveTask({ ...form, time });
    onSaved();
    toast("Задача сохранена");
  });

  return (
    <div className="card vstack task-editor">
      <Input
        autoFocus
        aria-label="Название"
        placeholder="Название, например «Утренняя сводка»"
        value={form.title}
        onChange={(title) => change({ title })}
      />
      <TextArea
        aria-label="Запрос"
        placeholder="Запрос: «Собери 5 главных новостей рынка недвижимости за сутки со ссылками»"
        value={form.prompt}
        onChange={(prompt) => change({ prompt })}
      />
      <div className="hstack task-schedule">
        <div className="task-days">
          {Object.entries(WEEKDAYS).map(([day, name]) => (
            <Chip key={day} on={form.days.includes(day)} onClick={() => change({ days: toggleDay(form.days, day) })}>
              {name}
            </Chip>
          ))}
        </div>
        <TimeField value={form.time} onChange={(text) => change({ time: text })} />
        <ModelChoice value={form.model_id} onChange={(model_id) => change({ model_id })} />
      </div>
      <div className="hstack">
        <Checkbox className="grow" checked={Boolean(form.to_tg)} onChange={(on) => change({ to_tg: on ? 1 : 0 })}>
          Присылать в Telegram
        </Checkbox>
        <Button variant="ghost" onClick={onCancel}>
          Отмена
        </Button>
        <Button variant="primary" busy={saving} disabled={!time} onClick={save}>
          Сохранить
        </Button>
      </div>
    </div>
  );
}
