import type { Service } from "../core/index.ts";
import { askingRoutes } from "./asking.ts";
import { historyRoutes } from "./history.ts";

export type { Answer } from "./answer.ts";
export { chatsOf, type Writer } from "./chats.ts";
export type {
  Attachment,
  Chat,
  ChatRequest,
  MediaItem,
  Message,
} from "./types.ts";

export function chat(service: Service): void {
  askingRoutes(service);
  historyRoutes(service);
}
