import { createContext, use, useSyncExternalStore } from "react";
import type { AgentState } from "@/agent";
import type { ExternalStore } from "@/shared/hooks";
import type { Message } from "@/shared/service";
import type { ChatSession } from "./ChatSession";
import type { DraftState } from "./Draft";
import { type ChatState, isAgentMode } from "./state";

export const SessionContext = createContext<ChatSession | null>(null);

export function useSession(): ChatSession {
  const session = use(SessionContext);
  if (!session) throw new Error("this component belongs inside a ChatView");
  return session;
}

/** Draws again only when the selected value changes, so `select` must not build a new object. */
const useSelected = <State, Value>(store: ExternalStore<State>, select: (state: State) => Value) =>
  useSyncExternalStore(store.subscribe, () => select(store.get()));

export const useChat = <Value>(select: (state: ChatState) => Value) => useSelected(useSession().store, select);

export const useMessages = <Value>(select: (messages: Message[]) => Value) =>
  useSelected(useSession().messageStore, select);

export const useDraft = <Value>(select: (draft: DraftState) => Value) => useSelected(useSession().draft.store, select);

export const useAgentState = <Value>(select: (state: AgentState) => Value) =>
  useSelected(useSession().agent.store, select);

export function useAgentMode(): boolean {
  const on = useAgentState((agent) => agent.on);
  return useChat((state) => isAgentMode(on, state));
}
