import { lazy } from "react";

export const TemplatesView = lazy(async () => ({ default: (await import("./TemplatesView")).TemplatesView }));
