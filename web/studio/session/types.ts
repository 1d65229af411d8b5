import type { MediaKind, ModelAction, MusicInput } from "@/shared/catalog";
import type { StudioSeed } from "@/shared/navigation";
import type { Message } from "@/shared/service";

export interface StudioProps {
  chatId?: string | null;
  seed?: StudioSeed;
  /** Asks the surrounding screen for a fresh studio of another kind. */
  onGo: (kind: MediaKind, seed?: StudioSeed) => void;
  /** Tells the surrounding screen which session is open, so that opening that one again keeps this tool and its form. */
  onSession?: (chatId: string | null) => void;
}

/** One entry of a feed: a question and one of its answers. */
export interface Generation {
  q: Message;
  a: Message;
}

/** Further work on item `idx` of the answer `msg`. */
interface ActionRequest {
  type: ModelAction["id"];
  msg: string;
  idx: number;
  len?: number;
  to?: string;
}

export interface ImageOptions {
  aspect?: string;
  resolution?: string;
  count?: number;
  negative?: string;
  /** A PNG data URL of the photo's size: black where the picture is to be replaced. */
  mask?: string;
}

export interface VideoParams {
  aspect?: string;
  duration?: number;
  resolution?: string;
  mode?: string;
  camera?: string;
  frames?: "first" | "firstlast" | "refs";
  negative?: string;
  audio?: boolean;
  seed?: number;
}

export interface MusicOptions {
  version?: string;
  instrumental?: boolean;
  style?: string;
  lyrics?: string;
  title?: string;
  input?: MusicInput;
  exclude?: string;
  vocal?: "f" | "m";
  styleWeight?: number;
  weirdness?: number;
  variety?: number;
  length?: number;
}

export interface VoiceOverOptions {
  voice?: string;
  stability?: number;
  speed?: number;
  emotion?: string;
  styleNote?: string;
}

/** The options of one generation. A field that is undefined is not sent. */
export interface MediaOptions extends ImageOptions, VideoParams, MusicOptions, VoiceOverOptions {
  action?: ActionRequest;
}
