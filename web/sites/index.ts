import { lazy } from "react";

export const SitesView = lazy(async () => ({ default: (await import("./SitesView")).SitesView }));
