import { chatsOf } from "../chat/index.ts";
import { type Account, type Checked, is, refuse, type Service } from "../core/index.ts";

export const FORM = {
  name: is.string,
  avatar: is.object({ kind: is.oneOf("letter", "emoji", "image"), v: is.string, color: is.string }),
  description: is.string,
  instructions: is.string,
  starters: is.array(is.string),
  model_id: is.string,
  search: is.boolean,
  category: is.string,
  visibility: is.oneOf("private", "link", "public"),
};

export interface Assistant extends Checked<typeof FORM> {
  id: string;
  accountId: string;
  author: string;
  files: { id: string; name: string; size: number; type: string; chars?: number }[];
  /** By account id. */
  votes: Record<string, number>;
  views: number;
}

export const assistantsOf = ({ store }: Service) => store.collection<Assistant>("assistants");

export function visibleTo(account: Account, assistant: Assistant | undefined): Assistant {
  const isVisible = assistant && (assistant.accountId === account.id || assistant.visibility !== "private");
  return isVisible ? assistant : refuse(404, "Ассистент не найден");
}

/** No moderator ever comes: what passes the automatic check waits for good, and only the samples are approved. */
export function moderationOf({ accountId, visibility, description, instructions }: Assistant) {
  if (visibility !== "public") return { statusText: visibility === "link" ? "По ссылке" : "Только для вас", flags: [] };
  if (!accountId) return { status: "approved", statusText: "В каталоге", flags: [] };
  const flags = [
    ...(description.trim() ? [] : [{ text: "Нет описания" }]),
    ...(instructions.length >= 20 ? [] : [{ text: "Инструкция короче 20 знаков" }]),
  ];
  return flags.length > 0
    ? { status: "rejected", statusText: "Не прошёл проверку", flags }
    : { status: "pending", statusText: "На проверке", flags };
}

export function votesOf({ votes }: Assistant, account?: Account) {
  const count = (value: number) => Object.values(votes).filter((vote) => vote === value).length;
  return { up: count(1), down: count(-1), mine: votes[account?.id ?? ""] ?? 0 };
}

/** What anybody may know. */
export function publicPart(service: Service, assistant: Assistant) {
  const { id, name, avatar, description, starters, model_id, search, category, author } = assistant;
  const uses = chatsOf(service).rows.where({ assistant: id }).length + Object.keys(assistant.votes).length;
  return { id, name, avatar, description, starters, model_id, search, category, author, uses, ...votesOf(assistant) };
}

export function authorsPart(service: Service, assistant: Assistant) {
  const { id, instructions, visibility, files, views } = assistant;
  const chats = chatsOf(service).rows.where({ assistant: id });
  const users = new Set(chats.map(({ accountId }) => accountId)).size;
  const { up, down } = votesOf(assistant);
  const stats = { chats: chats.length, users, views, fromLink: 0, signups: 0, up, down };
  return {
    ...publicPart(service, assistant),
    ...moderationOf(assistant),
    own: true,
    instructions,
    visibility,
    files,
    stats,
  };
}
