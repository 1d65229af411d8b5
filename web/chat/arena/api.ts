import { api, type StreamEvent, streamChat, WEB } from "@/shared/service";
import type { Vote } from "./contest";

export const RATING_URL = `${WEB}/arena/rating`;

export const askArena = (
  models: string[],
  content: string,
  onEvent: (event: StreamEvent) => void,
  signal: AbortSignal,
) => streamChat({ models, content, arena: true }, onEvent, signal);

export const sendVote = (questionId: string, winner: Vote) => api("/api/arena/vote", { body: { questionId, winner } });
