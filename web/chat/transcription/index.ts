import { lazy } from "react";

export const TranscribeView = lazy(async () => ({ default: (await import("./TranscribeView")).TranscribeView }));
