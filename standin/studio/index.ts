import type { Service } from "../core/index.ts";
import { assistRoute } from "./assist.ts";
import { generation } from "./generation.ts";
import { voiceSamples } from "./voiceSamples.ts";

export function studio(service: Service): void {
  generation(service);
  assistRoute(service);
  voiceSamples(service);
}
