import { recall, remember } from "@/shared/hooks";
import type { Texts } from "../files/projectFiles";

/** What outlives the page, for each chat. A project that has no chat yet is kept as "new". */
export interface Kept {
  /** The linked folder. */
  root: string | null;
  /** Each file's text as last read from that folder or written to it. */
  disk: Texts;
  drafts: Texts;
}

const keyOf = (prefix: string) => (chatId: string | null) => prefix + (chatId ?? "new");
const rootKey = keyOf("qorn_root_");
const diskKey = keyOf("qorn_disk_");
const draftsKey = keyOf("qorn_drafts_");

function readTexts(key: string): Texts {
  try {
    const entries = Object.entries(JSON.parse(recall(key) ?? "{}"));
    return new Map(entries.flatMap(([path, text]) => (typeof text === "string" ? [[path, text]] : [])));
  } catch {
    return new Map();
  }
}

function storeTexts(key: string, texts: Texts): void {
  remember(key, texts.size > 0 ? JSON.stringify(Object.fromEntries(texts)) : null);
}

export const readKept = (chatId: string | null): Kept => ({
  root: recall(rootKey(chatId)),
  disk: readTexts(diskKey(chatId)),
  drafts: readTexts(draftsKey(chatId)),
});

export function keep(chatId: string | null, { root, disk, drafts }: Partial<Kept>): void {
  if (root !== undefined) remember(rootKey(chatId), root);
  if (drafts) storeTexts(draftsKey(chatId), drafts);
  if (!disk) return;
  // Last, since it is the one that may not fit. An older record left in its place would vouch for texts that are gone.
  remember(diskKey(chatId), null);
  storeTexts(diskKey(chatId), disk);
}

/** Otherwise the next new project would write into this one's folder. */
export const forgetNewProject = () => keep(null, { root: null, disk: new Map(), drafts: new Map() });
