import type { Service } from "../core/index.ts";
import { siteAnswers } from "./answers.ts";
import { draftRoutes } from "./drafts.ts";
import { editRoutes } from "./edits.ts";
import { pictureRoutes } from "./pictures.ts";

export function sites(service: Service): void {
  siteAnswers(service);
  editRoutes(service);
  pictureRoutes(service);
  draftRoutes(service);
}
