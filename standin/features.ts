import { catalog } from "./catalog.ts";
import type { Feature } from "./core/index.ts";

export const features: Feature[] = [catalog];
