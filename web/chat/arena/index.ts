import { lazy } from "react";

export const ArenaView = lazy(async () => ({ default: (await import("./ArenaView")).ArenaView }));
