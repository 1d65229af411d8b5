// The service runs the model and this side runs its tools: a run is a series of requests, each with the last results.
import { type Attachment, api, apiStream, type StreamEvent } from "@/shared/service";
import { setViewOnlyDomains } from "./browser";
import type { AGENT_TOOLS } from "./tools/definitions";
import type { ToolCall, ToolResult } from "./tools/types";

const PATH = "/api/agent";

export interface AgentTask {
  model: string;
  content: string;
  chatId: string | null;
  attachments: Attachment[];
  economy?: boolean;
  private?: boolean;
  projectId?: string;
}

export type AgentRequest = (AgentTask & { tools: typeof AGENT_TOOLS }) | { runId: string; toolResults: ToolResult[] };

export type SentCall = Omit<ToolCall, "input"> & { input?: ToolCall["input"] | null };

/** Its "snapshot", "done" and "error" have other fields than those of a chat stream. */
export type AgentEvent =
  | Extract<StreamEvent, { e: "chat" | "start" | "text" | "title" }>
  | { e: "run"; runId?: string }
  | ({ e: "tool_call" } & SentCall)
  | { e: "await" }
  | { e: "snapshot"; text?: string | null }
  | { e: "done"; status?: string }
  | { e: "error"; message?: string };

export interface RunReport {
  status: string;
  /** The calls that the run is "waiting" for. */
  pending?: SentCall[];
  /** The answer so far. */
  text?: string | null;
}

interface AgentConfig {
  /** View-only hosts besides the built-in ones. */
  readOnlyDomains?: string[];
  /** By model id. */
  hints?: Record<string, string>;
}

/** What the chat's files will cost the agent, in the service's words. */
export interface AgentFiles {
  count: number;
  text: string;
  toggle: string;
  note: string;
}

export const streamAgent = (request: AgentRequest, onEvent: (event: AgentEvent) => void) =>
  apiStream(PATH, request, onEvent);

export const fetchAgentRun = (runId: string) => api<RunReport>(`${PATH}?runId=${encodeURIComponent(runId)}`);

export function stopAgentRun(runId: string): void {
  api(PATH, { method: "POST", body: { runId, stop: true } }).catch(() => {});
}

/** The native side has the view-only hosts by the time this resolves, so no run can get ahead of them. */
export async function fetchAgentConfig(): Promise<AgentConfig> {
  const config = await api<AgentConfig>(PATH);
  if (config.readOnlyDomains?.length) await setViewOnlyDomains(config.readOnlyDomains);
  return config;
}

export async function fetchAgentFiles(chatId: string): Promise<AgentFiles | null> {
  const { files } = await api<{ files?: AgentFiles | null }>(`${PATH}?chatId=${encodeURIComponent(chatId)}`);
  return files ?? null;
}
