import { DocBuilder, HomeworkSolver, SlidesTool } from "@/documents";
import type { Mount } from "./types";

export const mount: Mount = {
  screens: { docs: () => <DocBuilder />, slides: () => <SlidesTool />, solve: () => <HomeworkSolver /> },
};
