export type SolveMode = "solve" | "check";

/** Who solves: the model that suits the problem, or the one that the user insists on. */
export type Force = "auto" | "fast" | "strong";

export interface Spent {
  bucket: string;
  units: number;
}

/** Its texts are Markdown with mathematics. */
export interface SolveRun {
  id: string | number;
  mode: SolveMode;
  subject?: string;
  model_id: string;
  /** The strong model solved it. */
  hard: boolean;
  why?: string;
  spent?: Spent[];
  /** As the service read it from the photos and the text. */
  problem: string;
  /** In the mode "check", the review of the user's own solution. */
  solution: string;
  answer?: string;
  simple?: string;
  created_at: string | number;
}

export type SolveRequest =
  | { action: SolveMode; images: string[]; text: string; force: Force; runId?: SolveRun["id"] }
  | { action: "simple"; runId: SolveRun["id"] };
