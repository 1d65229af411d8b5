import type { Service } from "../core/index.ts";
import { brand } from "./brand.ts";
import { feed } from "./feed.ts";
import { failInterruptedJobs } from "./jobs.ts";
import { processing } from "./processing.ts";

export function video(service: Service): void {
  failInterruptedJobs(service);
  processing(service);
  brand(service);
  feed(service);
}
