export type JobTool = "clips" | "dub" | "director";

/** Long work that lives on the service: closing the screen or the application does not stop it. */
export interface Job {
  id: string;
  name: string;
  /** In seconds. */
  duration: number;
  created_at: number | string;
  status: "draft" | "queued" | "running" | "cancelling" | "done" | "error";
  stage?: string | null;
  /** In percent. */
  progress?: number;
  /** Seconds left. */
  eta?: number | null;
  error?: string | null;
}

/** Priced in credits, or else in requests to a text model. */
export interface QuoteLine {
  label: string;
  credits?: number;
  requests?: number;
}
