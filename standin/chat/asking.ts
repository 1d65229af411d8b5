import { type Account, is, owned, readJson, refuse, type Send, type Service, streamEvents } from "../core/index.ts";
import type { Answer } from "./answer.ts";
import { type Chats, chatsOf, type Writer } from "./chats.ts";
import { CHAT_REQUEST, type Chat, type ChatRequest, type Message } from "./types.ts";
import { attemptsOf } from "./variants.ts";

const AUTOMATIC = { model: "gpt-6.1", reason: "универсальная модель" };
const TITLE_LENGTH = 48;

function kindOf({ site, code, arena }: ChatRequest): string | undefined {
  if (site) return "site";
  if (code) return "code";
  return arena ? "arena" : undefined;
}

export function titleOf({ content, attachments }: Message): string {
  return content.trim().split("\n")[0]?.slice(0, TITLE_LENGTH) || attachments[0]?.name || "Новый чат";
}

/** Finds or stores the chat and the question. Whatever is refused is refused before anything is stored. */
export function storeQuestion(chats: Chats, request: ChatRequest, account: Account) {
  const { chatId, answerTo, replace, content, attachments = [], media } = request;
  const known = chatId ? owned(chats.rows.get(chatId), account) : undefined;
  const inChat = (id: string) =>
    chats.messages.where({ id, chatId: known?.id })[0] ?? refuse(404, "Сообщение не найдено");
  const asked = answerTo ? inChat(answerTo) : undefined;
  const replaced = replace ? inChat(replace) : undefined;
  if (replaced) chats.messages.remove(replaced);

  const chat =
    known ??
    chats.create(account, {
      kind: kindOf(request),
      private: request.private ? 1 : 0,
      assistant: request.assistant ?? null,
      projectId: request.projectId ?? null,
    });
  const question = asked ?? chats.addMessage(chat, { role: "user", content, attachments, params: media ?? null });
  const earlier = replaced && attemptsOf(replaced);
  return { chat, question, earlier };
}

async function write(writer: Writer, answer: Answer, context: { chat: Chat; question: Message }, service: Service) {
  try {
    await service.clock.step("chat.start", 300);
    await writer(answer, context);
    answer.finish();
  } catch (error) {
    service.fail("An answer failed:", error);
    answer.fail("Ошибка сервера");
  }
}

function ask(service: Service, request: ChatRequest, account: Account): Response {
  const chats = chatsOf(service);
  if (request.models.length === 0) refuse(400, "Выберите модель");
  const writer = chats.writerFor(request, account);
  const { chat, question, earlier } = storeQuestion(chats, request, account);
  const isNew = !request.chatId;

  function answerAs(requested: string, send: Send): Promise<void> {
    const auto = requested === "auto" ? AUTOMATIC.reason : undefined;
    const model = auto ? AUTOMATIC.model : requested;
    const params = auto || request.merge ? { auto, merged: request.merge && true } : null;
    const answer = chats.beginAnswer(
      chat,
      { model_id: model, group_id: question.id, params, earlier },
      request.rid ?? undefined,
    );
    chats.rows.update(chat, { model_id: model, updated_at: Date.now() });
    if (auto) send({ e: "auto", model });
    send({ e: "start", id: answer.message.id, model, auto });
    write(writer, answer, { chat, question }, service);
    return answer.follow(send);
  }

  return streamEvents(async (send) => {
    send({ e: "chat", chatId: chat.id, isNew, questionId: question.id, attachments: question.attachments });
    const answers = request.models.map((model) => answerAs(model, send));
    if (isNew)
      send({ e: "title", chatId: chat.id, title: chats.rows.update(chat, { title: titleOf(question) }).title });
    await Promise.all(answers);
  });
}

export function askingRoutes(service: Service): void {
  const { app, accounts } = service;
  const chats = chatsOf(service);

  app.post("/api/chat", async (c) => {
    const account = accounts.require(c);
    return ask(service, await readJson(c, CHAT_REQUEST), account);
  });

  app.post("/api/chat/stop", async (c) => {
    const account = accounts.require(c);
    const { rid, ids } = await readJson(c, { rid: CHAT_REQUEST.rid, ids: is.optional(is.array(is.string)) });
    for (const [id, answer] of chats.running) {
      const isMeant = ids?.includes(id) || (rid && answer.rid === rid);
      if (isMeant && answer.message.accountId === account.id) answer.finish();
    }
    return c.json({ ok: true });
  });

  app.get("/api/messages/:id", (c) => c.json(owned(chats.messages.get(c.req.param("id")), accounts.require(c))));

  app.get("/api/messages/:id/live", (c) => {
    const message = owned(chats.messages.get(c.req.param("id")), accounts.require(c));
    const { id, content, reasoning, sources } = message;
    return streamEvents(async (send) => {
      const answer = chats.running.get(id);
      if (answer) send({ e: "snapshot", id, content, reasoning, sources });
      await answer?.follow(send);
      send({ e: "end", message });
    });
  });
}
