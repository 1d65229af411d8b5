import { account } from "./account.ts";
import { agent } from "./agent/index.ts";
import { arena } from "./arena.ts";
import { assistants } from "./assistants/index.ts";
import { auth } from "./auth/index.ts";
import { catalog } from "./catalog.ts";
import { chat } from "./chat/index.ts";
import { code } from "./code/index.ts";
import type { Feature } from "./core/index.ts";
import { documents } from "./documents/index.ts";
import { heroes } from "./heroes.ts";
import { library } from "./library.ts";
import { notes } from "./notes.ts";
import { projects } from "./projects.ts";
import { settings } from "./settings.ts";
import { sites } from "./sites/index.ts";
import { studio } from "./studio/index.ts";
import { tasks } from "./tasks.ts";
import { transcribe } from "./transcribe.ts";
import { updates } from "./updates.ts";
import { uploads } from "./uploads.ts";
import { video } from "./video/index.ts";
import { voice } from "./voice.ts";

export const features: Feature[] = [
  // Routes are matched in this order.
  account,
  auth,
  settings,
  updates,
  assistants,
  catalog,
  uploads,
  notes,
  chat,
  arena,
  agent,
  sites,
  code,
  projects,
  studio,
  video,
  documents,
  heroes,
  library,
  transcribe,
  tasks,
  voice,
];
