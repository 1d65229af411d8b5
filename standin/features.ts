import type { Feature } from "./core/index.ts";

export const features: Feature[] = [];
