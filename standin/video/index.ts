import type { Service } from "../core/index.ts";
import { failInterruptedJobs } from "./jobs.ts";

export function video(service: Service): void {
  failInterruptedJobs(service);
}
