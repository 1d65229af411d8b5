// The three tools share almost nothing, so each is loaded when it is first shown.
import { lazy } from "react";

export const DocBuilder = lazy(async () => ({ default: (await import("./builder/DocBuilder")).DocBuilder }));
export const SlidesTool = lazy(async () => ({ default: (await import("./slides/SlidesTool")).SlidesTool }));
export const HomeworkSolver = lazy(async () => ({ default: (await import("./solver/HomeworkSolver")).HomeworkSolver }));
