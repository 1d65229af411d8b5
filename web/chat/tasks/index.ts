import { lazy } from "react";

export const TasksView = lazy(async () => ({ default: (await import("./TasksView")).TasksView }));
