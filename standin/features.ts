import { catalog } from "./catalog.ts";
import { chat } from "./chat/index.ts";
import type { Feature } from "./core/index.ts";
import { uploads } from "./uploads.ts";

export const features: Feature[] = [
  // Routes are matched in this order.
  catalog,
  uploads,
  chat,
];
