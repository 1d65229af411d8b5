import { lazy } from "react";

export const CodespaceShell = lazy(async () => ({ default: (await import("./page/CodespaceShell")).CodespaceShell }));
export const ProjectsView = lazy(async () => ({ default: (await import("./projects/ProjectsView")).ProjectsView }));
