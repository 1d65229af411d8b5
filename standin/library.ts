import { chatsOf } from "./chat/index.ts";
import { type Account, checked, is, type Service } from "./core/index.ts";

const PAGE_SIZE = 24;
const MEDIA_TYPES = ["image", "video", "audio"] as const;

export interface LibraryItem {
  type: (typeof MEDIA_TYPES)[number] | "file";
  url: string;
  cover?: string;
  title?: string;
  /** Of the chat, or of the tool's job. */
  chatTitle: string;
  /** "chat", or the tool's name. */
  source: string;
  chatId?: string;
  /** Of a tool's item: "/video?tab=clips&job=ID". */
  href?: string;
  origin?: "uploaded";
  createdAt: number;
}

type Lister = (account: Account) => LibraryItem[];

const listers = new WeakMap<Service, Lister[]>();

/** Adds a tool's results to the library. It is asked at every request, so what the tool deletes is gone here too. */
export function listInLibrary(service: Service, lister: Lister): void {
  listers.set(service, [...(listers.get(service) ?? []), lister]);
}

const typeOf = (kindOrMime: string): LibraryItem["type"] =>
  MEDIA_TYPES.find((type) => kindOrMime.startsWith(type)) ?? "file";
const textOf = (value: unknown) => (is.string(value) ? value : undefined);

function chatItems(service: Service, account: Account): LibraryItem[] {
  const { rows, messages } = chatsOf(service);
  return messages.where({ accountId: account.id }).flatMap(({ chatId, media, attachments, created_at }) => {
    const chat = rows.get(chatId);
    if (!chat || chat.private) return [];
    const place = { source: "chat", chatId, chatTitle: chat.title, createdAt: created_at };
    return [
      ...media.map(({ type, url, title, cover }) => ({
        ...place,
        type: typeOf(type),
        url,
        title: textOf(title),
        cover: textOf(cover),
      })),
      ...attachments.map(({ type, url, name }) => ({
        ...place,
        type: typeOf(type),
        url,
        title: name,
        origin: "uploaded" as const,
      })),
    ];
  });
}

/** Newest first. A file that was used again, as a reference or in a branch, is listed where it first appeared. */
function itemsOf(service: Service, account: Account) {
  const newestFirst = (listers.get(service) ?? [])
    .flatMap((lister) => lister(account))
    .sort((a, b) => b.createdAt - a.createdAt);
  const firstUses = new Map(newestFirst.map((item) => [item.url, item]));
  return [...firstUses.values()]
    .map(({ createdAt, ...item }) => {
      const file = service.files.at(item.url);
      const created_at = new Date(createdAt).toISOString();
      // An id sorts as its item does, so it also serves as the cursor.
      return { ...item, id: `${created_at} ${item.url}`, created_at, mime: file?.type, size: file?.size };
    })
    .sort((a, b) => (a.id < b.id ? 1 : -1));
}

export function library(service: Service): void {
  listInLibrary(service, (account) => chatItems(service, account));

  service.app.get("/api/library", (c) => {
    const account = service.accounts.require(c);
    const { type, before } = checked(c.req.query(), {
      type: is.optional(is.oneOf(...MEDIA_TYPES, "file")),
      before: is.optional(is.string),
    });
    const rest = itemsOf(service, account).filter(
      (item) => (!type || item.type === type) && (!before || item.id < before),
    );
    const items = rest.slice(0, PAGE_SIZE);
    return c.json({ items, next: rest.length > PAGE_SIZE ? items.at(-1)?.id : null });
  });
}
