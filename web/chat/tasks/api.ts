import { api } from "@/shared/service";
import type { Moment } from "@/shared/text";

export interface TaskForm {
  /** A new task has none. */
  id?: string;
  title: string;
  prompt: string;
  /** Weekday digits, "1" for Monday, in the order they were switched on. */
  days: string;
  /** "09:00", in Moscow. */
  time: string;
  model_id: string;
  to_tg: 0 | 1;
}

export interface Task extends TaskForm {
  id: string;
  active: boolean;
  chat_id?: string | null;
  last_run?: Moment | null;
  last_error?: string | null;
}

const PATH = "/api/tasks";

/** A reply that holds no list says nothing of the tasks, so it is no empty list. */
export async function fetchTasks(signal: AbortSignal): Promise<Task[]> {
  const { tasks } = await api<{ tasks?: unknown }>(PATH, { signal });
  if (Array.isArray(tasks)) return tasks as Task[];
  throw new Error("the tasks came in another form");
}

/** Sends only what the editor shows: the switch in the row may have changed since it was opened. */
export const saveTask = ({ id, title, prompt, days, time, model_id, to_tg }: TaskForm) =>
  api(PATH, {
    method: id ? "PATCH" : "POST",
    body: { id, title, prompt, days, time, model_id, to_tg: Boolean(to_tg) },
  });

export const switchTask = (id: string, active: boolean) => api(PATH, { method: "PATCH", body: { id, active } });

export const runTask = (id: string) => api<{ chatId?: string; error?: string }>(PATH, { body: { run: id } });

export const deleteTask = (id: string) => api(`${PATH}?id=${encodeURIComponent(id)}`, { method: "DELETE" });
