import { ApiError } from "@/shared/service";
import {
  type AgentEvent,
  type AgentRequest,
  type AgentTask,
  fetchAgentRun,
  type RunReport,
  type SentCall,
  streamAgent,
} from "../api";
import { AGENT_TOOLS } from "../tools/definitions";
import { runAgentTool } from "../tools/runAgentTool";
import type { RunContext, ToolCall, ToolResult } from "../tools/types";

const MOST_REQUESTS = 400;
const MOST_POLLS = 90;
const POLL_MS = 2000;

export type RunEnd = "done" | "paused" | "stopped" | "error";

interface LoopOptions {
  task: AgentTask;
  ctx: RunContext;
  onRun(runId: string): void;
  /** A call has been announced, or has its result. */
  onCall(call: ToolCall, result?: ToolResult): void;
  onEvent(event: AgentEvent): void;
}

/** What the service has answered to one request. */
interface Step {
  runId: string | undefined;
  outcome?: RunEnd | "await";
  calls: ToolCall[];
}

const toCall = ({ id, name, input, confirm }: SentCall): ToolCall => ({ id, name, input: input ?? {}, confirm });

async function streamStep(request: AgentRequest, { onRun, onCall, onEvent }: LoopOptions): Promise<Step> {
  const step: Step = { runId: "runId" in request ? request.runId : undefined, calls: [] };
  try {
    await streamAgent(request, (event) => {
      if (event.e === "run" && event.runId) {
        step.runId = event.runId;
        onRun(event.runId);
      } else if (event.e === "tool_call") {
        const call = toCall(event);
        step.calls.push(call);
        onCall(call);
      } else if (event.e === "await" || event.e === "error") {
        step.outcome = event.e;
      } else if (event.e === "done") {
        step.outcome = event.status === "paused" ? "paused" : "done";
      }
      onEvent(event);
    });
  } catch (error) {
    if (error instanceof ApiError || !step.runId) throw error;
  }
  return step;
}

/** The run's state once it is no longer running. Null when it is gone, takes too long, or the user has stopped it. */
async function pollAgentRun(runId: string, ctx: RunContext): Promise<RunReport | null> {
  for (let polls = 0; polls < MOST_POLLS && !ctx.stopped(); polls++) {
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
    try {
      const report = await fetchAgentRun(runId);
      if (report.status !== "running") return report;
    } catch (error) {
      if (error instanceof ApiError && error.status === 404) return null;
    }
  }
  return null;
}

/** Learns by polling what a broken stream has not told. */
async function recoverStep(runId: string, { ctx, onCall, onEvent }: LoopOptions): Promise<Step> {
  const { status, pending, text } = (await pollAgentRun(runId, ctx)) ?? { status: "error" };
  onEvent({ e: "snapshot", text });
  if (status !== "waiting") {
    const outcome = status === "stopped" || status === "error" || status === "paused" ? status : "done";
    return { runId, outcome, calls: [] };
  }
  const calls = (pending ?? []).map(toCall);
  for (const call of calls) onCall(call);
  return { runId, outcome: "await", calls };
}

async function runCalls(calls: ToolCall[], known: ToolResult[], { ctx, onCall }: LoopOptions): Promise<ToolResult[]> {
  const results: ToolResult[] = [];
  for (const call of calls) {
    if (ctx.stopped()) break;
    const result = known.find(({ id }) => id === call.id) ?? (await runAgentTool(call, ctx));
    results.push(result);
    onCall(call, result);
  }
  return results;
}

/** Fails when the service refuses a request, or is out of reach before the run has begun. */
export async function runAgentLoop(options: LoopOptions): Promise<RunEnd> {
  let request: AgentRequest = { ...options.task, tools: AGENT_TOOLS };
  let toolResults: ToolResult[] = [];

  for (let sent = 0; sent < MOST_REQUESTS; sent++) {
    const streamed: Step = await streamStep(request, options);
    const { runId } = streamed;
    if (!runId) return !streamed.outcome || streamed.outcome === "await" ? "done" : streamed.outcome;

    const { outcome = "done", calls } = streamed.outcome ? streamed : await recoverStep(runId, options);
    if (outcome !== "await") return outcome;

    // When the last results were lost on their way, polling names the same calls again. Those must not click twice.
    toolResults = await runCalls(calls, streamed.outcome ? [] : toolResults, options);
    // The service has heard of the stop already, from the one who pressed it.
    if (options.ctx.stopped()) return "stopped";
    request = { runId, toolResults };
  }
  return "error";
}
