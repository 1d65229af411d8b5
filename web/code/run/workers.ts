import { PYODIDE_BASE_URL } from "@/shared/env";
import OUTBOX from "./outbox.worker.js?raw";
import PYTHON from "./python.worker.js?raw";
import PYTHON_RUNTIME_SHA256 from "./pythonRuntime.json";
import SCRIPT from "./script.worker.js?raw";

const OBJECT_URL_LIFE_MS = 10_000;

/** In a block, so that no name of ours meets a name of the user's script. */
const program = (...parts: string[]) => `"use strict";\n{\n${[OUTBOX, ...parts].join("\n")}\n}`;

export const JS_WORKER_SOURCE = program(SCRIPT);
export const PYTHON_WORKER_SOURCE = program(
  `const PYODIDE_BASE_URL = ${JSON.stringify(PYODIDE_BASE_URL)};`,
  `const PYTHON_RUNTIME_SHA256 = ${JSON.stringify(PYTHON_RUNTIME_SHA256)};`,
  PYTHON,
);

/** A worker never sees the bridge's secret, which only the page's top frame has. */
export function startWorker(source: string): Worker {
  const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
  setTimeout(() => URL.revokeObjectURL(url), OBJECT_URL_LIFE_MS);
  return new Worker(url);
}
