export { AgentEconomyHint } from "./AgentEconomyHint";
export type { AgentEvent } from "./api";
export { panelOpen } from "./browser";
export { AgentActionLog, ServiceToolsLog } from "./log/AnswerLogs";
export { withEntry } from "./log/entries";
export { Agent, type AgentState } from "./run/Agent";
export { useAgent } from "./useAgent";
export { useAgentFiles } from "./useAgentFiles";
