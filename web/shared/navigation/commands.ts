import type { LocalFile } from "@/shared/desktop";
import { emit } from "@/shared/events";
import type { HeroSeed } from "./seeds";

export interface CommandRequest {
  id: string;
  /** Only "heroes" takes one. */
  seed?: HeroSeed;
}

declare module "@/shared/events" {
  interface WindowEvents {
    "qorn:cmd": CommandRequest;
    /** Files for the composer that is on screen. */
    "qorn:attach": LocalFile[];
  }
}

/** Asks the main window's root to run one of its commands: "settings", "heroes", "video-dub". */
export const requestCommand = (id: string, seed?: HeroSeed) => emit("qorn:cmd", { id, seed });
