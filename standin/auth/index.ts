import type { Service } from "../core/index.ts";
import { byEmail } from "./email.ts";
import { byProvider } from "./provider.ts";
import { sessions } from "./sessions.ts";
import { webPages } from "./webPages.ts";

export function auth(service: Service): void {
  const grant = sessions(service);
  byEmail(service, grant);
  byProvider(service);
  webPages(service);
}
