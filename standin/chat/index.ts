import type { Service } from "../core/index.ts";
import { askingRoutes } from "./asking.ts";
import { branchRoutes } from "./branches.ts";
import { compactionRoutes } from "./compaction.ts";
import { historyRoutes } from "./history.ts";
import { memoryRoutes } from "./memory.ts";
import { sharingRoutes } from "./sharing.ts";
import { variantRoutes } from "./variants.ts";

export type { Answer } from "./answer.ts";
export { storeQuestion, titleOf } from "./asking.ts";
export { chatsOf, type Writer } from "./chats.ts";
export type {
  Attachment,
  Chat,
  ChatRequest,
  MediaItem,
  Message,
} from "./types.ts";
export { CHAT_REQUEST } from "./types.ts";

export function chat(service: Service): void {
  askingRoutes(service);
  historyRoutes(service);
  variantRoutes(service);
  branchRoutes(service);
  sharingRoutes(service);
  compactionRoutes(service);
  memoryRoutes(service);
}
