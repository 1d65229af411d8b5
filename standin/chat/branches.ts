import { is, newId, owned, readJson, refuse, type Service } from "../core/index.ts";
import { chatsOf } from "./chats.ts";
import type { Chat, Message } from "./types.ts";

/** A chat that was made by editing a question. It has the id of that chat. */
interface Fork {
  id: string;
  /** The chat where the conversation began. */
  rootId: string;
  /** The first version of the edited question. */
  questionId: string;
  /** How many messages it took over; the next one is its version of the question. */
  copied: number;
}

const originalId = ({ id, copyOf }: Message) => copyOf ?? id;

export function branchRoutes(service: Service): void {
  const { app, accounts, store } = service;
  const chats = chatsOf(service);
  const forks = store.collection<Fork>("forks");

  const rootOf = (chat: Chat) => forks.get(chat.id)?.rootId ?? chat.id;
  const questionOf = (fork: Fork) => chats.messages.where({ chatId: fork.id })[fork.copied];

  /** The id that all versions of this question are filed under. */
  function firstVersionId(question: Message, family: Fork[]): string {
    const id = originalId(question);
    return family.find((fork) => questionOf(fork)?.id === id)?.questionId ?? id;
  }

  function versionsOf(question: Message, family: Fork[]) {
    const firstId = firstVersionId(question, family);
    const edits = family.filter(({ questionId }) => questionId === firstId).map(questionOf);
    const all = [chats.messages.get(firstId), ...edits].filter((version) => version !== undefined);
    const n = all.findIndex(({ id }) => id === originalId(question)) + 1;
    return { n, total: all.length, chats: all.map(({ chatId }) => chatId), msgs: all.map(({ id }) => id) };
  }

  function copyInto(branch: Chat, messages: Message[]): void {
    const newIds = new Map(messages.map(({ id }) => [id, newId()]));
    for (const message of messages) {
      const group_id = newIds.get(message.group_id ?? "") ?? null;
      const copy = { id: newIds.get(message.id), group_id, copyOf: originalId(message), earlier: undefined };
      chats.addMessage(branch, { ...message, ...copy, variant: undefined });
    }
  }

  chats.describeWith((chat) => {
    const family = forks.where({ rootId: rootOf(chat) });
    if (family.length === 0) return {};
    const ids = [rootOf(chat), ...family.map(({ id }) => id)].filter((id) => chats.rows.get(id));
    const questions = chats.messagesOf(chat).filter(({ role }) => role === "user");
    return {
      branches: ids.map((id) => ({ id })),
      versions: Object.fromEntries(questions.map((question) => [question.id, versionsOf(question, family)])),
    };
  });

  app.post("/api/fork", async (c) => {
    const account = accounts.require(c);
    const { chatId, messageId } = await readJson(c, { chatId: is.string, messageId: is.string });
    const chat = owned(chats.rows.get(chatId), account);
    const messages = chats.messagesOf(chat);
    const copied = messages.findIndex(({ id, role }) => id === messageId && role === "user");
    const question = messages[copied] ?? refuse(404, "Сообщение не найдено");

    const rootId = rootOf(chat);
    const branch = chats.create(account, { ...chat, id: newId(), pinned: 0, updated_at: Date.now() });
    copyInto(branch, messages.slice(0, copied));
    forks.add({ id: branch.id, rootId, questionId: firstVersionId(question, forks.where({ rootId })), copied });
    return c.json({ chatId: branch.id, attachments: question.attachments });
  });
}
