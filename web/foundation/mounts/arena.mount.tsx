import { ArenaView } from "@/chat";
import type { Mount } from "./types";

export const mount: Mount = { screens: { arena: () => <ArenaView /> } };
