import { lazy } from "react";

export const NotesView = lazy(async () => ({ default: (await import("./NotesView")).NotesView }));
