import { lazy } from "react";

export const AssistantsView = lazy(async () => ({ default: (await import("./AssistantsView")).AssistantsView }));
