import type { Service } from "../core/index.ts";
import { brand } from "./brand.ts";
import { director } from "./director/index.ts";
import { feed } from "./feed.ts";
import { failInterruptedJobs } from "./jobs.ts";
import { processing } from "./processing.ts";
import { series } from "./series.ts";

export function video(service: Service): void {
  failInterruptedJobs(service);
  processing(service);
  director(service);
  series(service);
  brand(service);
  feed(service);
}
