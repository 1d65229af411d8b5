// The service's records that several features share, spelled as they travel.

export interface User {
  id: string;
  name?: string | null;
  email?: string | null;
  guest?: boolean;
  /** A date in a form that `Date` parses. */
  planUntil?: string | null;
}

export interface Quota {
  /** "fast", "top", "premium" or "media"; the service may add more. */
  bucket: string;
  left: number;
  limit: number;
  /** The limit is then a daily one. */
  unlimited?: boolean;
  /** Free requests, shared by all buckets. */
  trial?: boolean;
  /** The text buckets draw on one allowance, of which `pct` per cent is used. */
  pool?: boolean;
  pct?: number;
  /** Credits bought on top of the plan. */
  packLeft?: number;
  packTotal?: number;
}

/** Without a `user` the session is not valid. */
export interface Me {
  user?: User | null;
  plan?: { name: string };
  quota?: Record<string, Quota>;
}

export interface Chat {
  id: string;
  title: string;
  pinned: 0 | 1;
  private?: 0 | 1;
  /** Milliseconds since the epoch. */
  updated_at: number;
  model_id: string | null;
  kind?: "code" | "site";
}

/** A chat in the result of a search. */
export interface FoundChat extends Chat {
  /** The id of the message that matched. */
  hit?: string;
  /** A piece of that message, in which the match is `len` characters from `at`. */
  snippet?: { text: string; at: number; len: number };
}

/** An uploaded file. It goes back to the service with a question exactly as it came. */
export interface Attachment {
  name: string;
  type: string;
  url: string;
  size: number;
  /** The content of a text file. */
  text?: string;
  /** Marks a file of the code workspace's project. */
  project?: boolean;
  /** Marks a picture that the service has drawn for a site. */
  gen?: boolean;
}

export interface Source {
  url: string;
  title: string;
}

/** What the service needs to work further on a result. It goes back unchanged. */
export interface MediaRef {
  task?: string;
  res?: string;
  sound?: boolean;
  audio?: string;
  /** Seconds. */
  dur?: number;
}

export interface MediaItem {
  type: "image" | "video" | "audio";
  url: string;
  title?: string;
  cover?: string;
  lyrics?: string;
  ref?: MediaRef;
}

/** One call of a tool, made by the service or in the agent's browser. */
export interface ToolLogEntry {
  id: string;
  name: string;
  input?: Record<string, unknown>;
  status?: string;
  note?: string | null;
}

export interface MessageParams {
  /** Why the service chose this model, when the choice was left to it. */
  auto?: string;
  mcp?: { log: ToolLogEntry[] };
  agent?: { status?: string; log: ToolLogEntry[] };
  /** The answer joins several others. */
  merged?: boolean;
  /** The message stands for `count` earlier ones. */
  compact?: boolean;
  count?: number;
  tokensBefore?: number;
  tokensAfter?: number;
  /** The answer ended before all its files were written. */
  cut?: boolean;
  /** The question of a generation keeps here the options it was sent with. */
  [option: string]: unknown;
}

export interface Message {
  id: string;
  role: "user" | "assistant";
  content: string;
  reasoning?: string | null;
  model_id: string | null;
  /** The question that an answer belongs to. */
  group_id: string | null;
  attachments: Attachment[];
  sources: Source[];
  media: MediaItem[];
  /** "pending": the service goes on generating after the stream has ended. */
  status: "streaming" | "pending" | "done" | "error";
  error?: string | null;
  /** Milliseconds since the epoch. */
  created_at: number;
  params: MessageParams | null;
}

export type StreamEvent =
  | { e: "chat"; chatId: string; isNew: boolean; questionId: string; attachments?: Attachment[] }
  | { e: "auto"; model: string }
  | { e: "start"; id: string; model: string; auto?: string }
  | { e: "text"; id: string; t: string }
  | { e: "reasoning"; id: string; t: string }
  | { e: "sources"; id: string; s: Source[] }
  | { e: "tools"; id: string; log: ToolLogEntry[] }
  | { e: "media"; id: string; media: MediaItem[]; t?: string }
  | { e: "pending"; id: string }
  | { e: "done"; id: string }
  | { e: "error"; id: string; message: string }
  | { e: "title"; chatId: string; title: string }
  // Only when following a live answer: all that it holds so far.
  | ({ e: "snapshot" } & Pick<Message, "id" | "content" | "reasoning" | "sources">);
