import { CHAT_REQUEST, chatsOf, storeQuestion, titleOf } from "../chat/index.ts";
import { type Account, checked, is, owned, readJson, type Service, streamEvents } from "../core/index.ts";
import { cannedPlan } from "./plans.ts";
import { type Plan, Run } from "./run.ts";

const text = is.optional(is.string);
const flag = is.optional(is.boolean);

const TASK = {
  model: is.string,
  economy: flag,
  tools: is.array(is.object({ name: is.string, description: is.string, input_schema: is.record })),
};

const RESULTS = {
  toolResults: is.array(is.object({ id: is.string, content: text, image: text, error: text, denied: flag })),
};

const HINTS = {
  "claude-sonnet-5.5": "Claude Sonnet 5.5 хорошо справляется с сайтами. Каждый шаг агента - один запрос.",
};

const dictated = new WeakMap<Service, Plan>();

/** For tests: the next task follows this plan. */
export function planNext(service: Service, plan: Plan): void {
  dictated.set(service, plan);
}

function filesSummary(count: number) {
  return {
    count,
    text: `Файлов в чате: ${count}. Агент перечитывает их на каждом шаге.`,
    toggle: "Экономный режим",
    note: "В экономном режиме агент видит только краткое содержание файлов.",
  };
}

export function agent(service: Service): void {
  const { app, accounts, clock, web } = service;
  const chats = chatsOf(service);
  const runs = new Map<string, Run>();

  async function play(plan: Plan, run: Run): Promise<void> {
    try {
      run.end((await plan(run)) ?? "done");
    } catch (error) {
      service.fail("An agent's run failed:", error);
      run.end("error");
    }
  }

  function start(body: object, account: Account): Response {
    const { model } = checked(body, TASK);
    const request = checked({ ...body, models: [model] }, CHAT_REQUEST);
    const { chat, question } = storeQuestion(chats, request, account);
    const isNew = !request.chatId;
    chats.rows.update(chat, { model_id: model, updated_at: Date.now(), title: isNew ? titleOf(question) : undefined });
    const answer = chats.beginAnswer(chat, { model_id: model, group_id: question.id });
    const run = new Run(answer, clock);
    runs.set(run.id, run);
    const plan = dictated.get(service) ?? cannedPlan(request.content, web);
    dictated.delete(service);

    return streamEvents((send) => {
      send({ e: "chat", chatId: chat.id, isNew, questionId: question.id, attachments: question.attachments });
      send({ e: "start", id: answer.message.id, model });
      send({ e: "run", runId: run.id });
      if (isNew) send({ e: "title", chatId: chat.id, title: chat.title });
      play(plan, run);
      return run.listen(send);
    });
  }

  app.post("/api/agent", async (c) => {
    const account = accounts.require(c);
    const body = await readJson(c, { runId: text, stop: flag });
    if (!body.runId) return start(body, account);
    const run = owned(runs.get(body.runId), account);
    if (body.stop) {
      run.end("stopped");
      return c.json({ ok: true });
    }
    run.take(checked(body, RESULTS).toolResults);
    return streamEvents((send) => run.listen(send));
  });

  app.get("/api/agent", (c) => {
    const account = accounts.require(c);
    const { runId, chatId } = c.req.query();
    if (runId) return c.json(owned(runs.get(runId), account).report);
    if (!chatId) return c.json({ readOnlyDomains: [web.viewOnlyHost], hints: HINTS });
    const count = chats
      .messagesOf(owned(chats.rows.get(chatId), account))
      .flatMap(({ attachments }) => attachments).length;
    return c.json({ files: count > 0 ? filesSummary(count) : null });
  });
}
