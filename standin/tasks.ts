// Nothing runs by the clock here: a task runs only when it is asked to.
import { chatsOf } from "./chat/index.ts";
import { type Account, type Checked, checked, is, owned, readJson, refuse, type Service } from "./core/index.ts";

const FORM = {
  title: is.string,
  prompt: is.string,
  days: is.string,
  time: is.string,
  model_id: is.string,
  to_tg: is.boolean,
};

interface Task extends Omit<Checked<typeof FORM>, "to_tg"> {
  id: string;
  accountId: string;
  to_tg: 0 | 1;
  active: boolean;
  chat_id?: string;
  last_run?: number;
  last_error?: string | null;
}

function readForm(body: unknown) {
  const { title, prompt, days, time, model_id, to_tg } = checked(body, FORM);
  if (!title.trim() || !prompt.trim()) refuse(400, "Напишите название и запрос");
  if (!/^[1-7]{1,7}$/.test(days)) refuse(400, "Выберите хотя бы один день");
  if (!/^([01]\d|2[0-3]):[0-5]\d$/.test(time)) refuse(400, "Неверное время");
  return { title, prompt, days, time, model_id, to_tg: to_tg ? 1 : 0 } as const;
}

export function tasks(service: Service): void {
  const { app, accounts, store, clock } = service;
  const chats = chatsOf(service);
  const rows = store.collection<Task>("tasks");

  const member = (account: Account) => (account.guest ? refuse(401, "Нужен вход по почте") : account);

  async function run(task: Task, account: Account) {
    await clock.step("task.run", 1200);
    const { title, prompt, model_id } = task;
    const error = prompt.includes("сломайся") ? "Модель не ответила" : null;
    rows.update(task, { last_run: Date.now(), last_error: error });
    if (error) return { error };

    const chat = chats.rows.get(task.chat_id ?? "") ?? chats.create(account, { title, model_id });
    const question = chats.addMessage(chat, { role: "user", content: prompt });
    const content = `Это тестовый результат задачи «${title}».`;
    chats.addMessage(chat, { role: "assistant", content, model_id, group_id: question.id });
    chats.rows.update(chat, { updated_at: Date.now() });
    rows.update(task, { chat_id: chat.id });
    return { chatId: chat.id };
  }

  app.get("/api/tasks", (c) => c.json({ tasks: rows.where({ accountId: member(accounts.require(c)).id }) }));

  app.post("/api/tasks", async (c) => {
    const account = member(accounts.require(c));
    const body = await readJson(c, { run: is.optional(is.string) });
    if (body.run) return c.json(await run(owned(rows.get(body.run), account), account));
    return c.json({ id: rows.add({ ...readForm(body), accountId: account.id, active: true }).id });
  });

  app.patch("/api/tasks", async (c) => {
    const account = accounts.require(c);
    const body = await readJson(c, { id: is.string, active: is.optional(is.boolean) });
    rows.update(owned(rows.get(body.id), account), "title" in body ? readForm(body) : { active: body.active });
    return c.json({ ok: true });
  });

  app.delete("/api/tasks", (c) => {
    rows.remove(owned(rows.get(c.req.query("id") ?? ""), accounts.require(c)));
    return c.json({ ok: true });
  });
}
