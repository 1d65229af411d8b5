import type { Service } from "../core/index.ts";
import { builder } from "./builder.ts";
import { requisites } from "./requisites.ts";
import { slides } from "./slides.ts";
import { solver } from "./solver.ts";

export function documents(service: Service): void {
  for (const feature of [requisites, builder, slides, solver]) feature(service);
}
