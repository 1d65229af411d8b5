import type { Service } from "../core/index.ts";
import { codeAnswers } from "./answers.ts";
import { importRoute } from "./import.ts";
import { pythonRoute } from "./python.ts";

export function code(service: Service): void {
  codeAnswers(service);
  importRoute(service);
  pythonRoute(service);
}
