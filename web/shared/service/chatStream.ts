import { isWellFormed } from "./eventShape";
import { discard } from "./reply";
import { apiRaw } from "./request";
import { apiStream } from "./stream";
import type { Attachment, StreamEvent } from "./types";

export interface ChatRequest {
  /** Several to compare; "auto" leaves the choice to the service. */
  models: string[];
  content: string;
  attachments?: Attachment[];
  /** Without it a new chat begins. */
  chatId?: string | null;
  /** An earlier question to answer again. */
  answerTo?: string;
  /** Answers to join into one. */
  merge?: string[];
  /** The answer that the new one replaces. */
  replace?: string;
  /** From `newRid`; lets `stopOnServer` find the answers before their ids are known. */
  rid?: string;
  code?: boolean;
  search?: boolean;
  site?: boolean;
  private?: boolean;
  arena?: boolean;
  assistant?: string;
  projectId?: string;
  /** The options of a generation. */
  media?: object;
}

/** `Extra` names the events that only one kind of chat receives. */
export const streamChat = <Extra = never>(
  request: ChatRequest,
  onEvent: (event: StreamEvent | Extra) => void,
  signal?: AbortSignal,
) =>
  apiStream<StreamEvent | Extra>(
    "/api/chat",
    request,
    (event) => {
      if (isWellFormed(event as object)) onEvent(event);
    },
    signal,
  );

export const newRid = () => `r${Date.now().toString(36)}${Math.random().toString(36).slice(2, 10)}`;

/** Aborting a stream only stops reading it: the service goes on writing until it is told. */
export function stopOnServer(answers: { rid?: string; ids?: string[] }): void {
  if (answers.rid || answers.ids?.length) apiRaw("/api/chat/stop", { json: answers }).then(discard, () => {});
}
