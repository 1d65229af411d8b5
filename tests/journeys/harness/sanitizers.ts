import { inProject } from "./project.ts";
import type { Environment } from "./session.ts";

/** `JOURNEY_BUILD=sanitize-app` drives the application as built with the address and undefined-behaviour sanitizers. */
export const BUILD = process.env.JOURNEY_BUILD ?? "dev";
export const isSanitized = BUILD === "sanitize-app";

const SUPPRESSIONS = inProject("tests/journeys/sanitizers");

/** Every report counts: one ends the process, a leak is told at its exit. The suppressions name their reasons. */
export const sanitizerEnvironment: Environment = isSanitized
  ? {
      // This compiler's leak checker crashes now and then on the blocks of thread-local storage that the loader hands
      // out on demand, unless it leaves them out of its bookkeeping. The system libraries keep no frame pointers, so
      // only the slow unwinder gives the stacks that a suppression can tell apart; eight frames are enough.
      ASAN_OPTIONS: "detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0",
      LSAN_OPTIONS: `fast_unwind_on_malloc=0:malloc_context_size=8:suppressions=${SUPPRESSIONS}/leaks.supp:print_suppressions=0`,
      UBSAN_OPTIONS: `suppressions=${SUPPRESSIONS}/undefined.supp:print_stacktrace=1:halt_on_error=1`,
    }
  : {};

const REPORT = /^(==\d+==ERROR: \w+Sanitizer|.*runtime error:|SUMMARY: \w+Sanitizer).*$/gm;

/** The first lines of the sanitizers' reports in what the application printed. */
export const sanitizerReports = (log: string): string[] => log.match(REPORT) ?? [];
