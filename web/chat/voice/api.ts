import { apiStream } from "@/shared/service";

export interface Turn {
  /** A WAV file in base 64. */
  audio: string;
  /** Ties the turns together while there is no chat yet. */
  session: string;
  chatId: string | null;
  voice: string;
}

export type TurnEvent =
  | { e: "audio"; d: string }
  | { e: "text" | "user"; t: string }
  | { e: "done"; chatId?: string }
  | { e: "error"; message: string };

export const postTurn = (turn: Turn, onEvent: (event: TurnEvent) => void, signal: AbortSignal) =>
  apiStream("/api/voice/turn", turn, onEvent, signal);
