export interface ToolCall {
  id: string;
  name: string;
  /** Written by a model, so any member may be missing or of another type. */
  input: Record<string, unknown>;
  /** The service's own reason to ask the user first. */
  confirm?: string | null;
}

export type ToolOutcome = { content: string; image?: string } | { error: string } | { denied: true };

export type ToolResult = { id: string } & ToolOutcome;

/** What a tool needs of the run that calls it. */
export interface RunContext {
  /** Of the last snapshot: how many CSS pixels one of its points is. */
  shot: { scale: number } | null;
  stopped(): boolean;
  confirm(what: string, detail: string): Promise<boolean>;
  /** Resolves once the agent has control, with whether it had to wait for that. */
  waitHuman(): Promise<boolean>;
}
