import type { Service } from "../core/index.ts";
import { siteAnswers } from "./answers.ts";
import { domainRoutes } from "./domains.ts";
import { draftRoutes } from "./drafts.ts";
import { editRoutes } from "./edits.ts";
import { iconRoutes } from "./icons.ts";
import { leadRoutes } from "./leads.ts";
import { pictureRoutes } from "./pictures.ts";
import { publishingRoutes } from "./publishing.ts";
import { settingsAnswers, settingsRoutes } from "./settings.ts";

export function sites(service: Service): void {
  siteAnswers(service);
  editRoutes(service);
  pictureRoutes(service);
  draftRoutes(service);
  settingsAnswers(service);
  settingsRoutes(service);
  iconRoutes(service);
  leadRoutes(service);
  domainRoutes(service);
  // Last, because its /api/sites/:id would take the paths above.
  publishingRoutes(service);
}
