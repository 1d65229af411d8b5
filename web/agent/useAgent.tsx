import { type ReactNode, useEffect } from "react";
import { useExternalStore, useNativeEvent } from "@/shared/hooks";
import { type BrowserEvent, listTabs, panelOpen, tabList } from "./browser";
import { BrowserPanel } from "./panel/BrowserPanel";
import type { Agent } from "./run/Agent";
import { runningAgent } from "./run/soleRun";

/**
 * Ties an agent to the view that shows it, and gives the browser panel while that is open. A run that another chat has
 * left going is shown instead, so that whoever sees it work can stop it. A view without an agent has no panel.
 */
export function useAgent(own: Agent | null, onContinue: () => void): ReactNode {
  const running = useExternalStore(runningAgent);
  const agent = own && (running ?? own);
  useEffect(() => agent?.attach(), [agent]);
  useEffect(() => void listTabs(), []);

  useNativeEvent<BrowserEvent>("agent-browser", (event) => {
    if (event.kind === "tabs") tabList.set(event);
    else if (event.kind === "closed") running?.handBack();
    // Every window hears "open". A panel that opened elsewhere would take the tabs away from the run.
    else if (event.kind === "open" && running) panelOpen.set(true);
  });

  return useExternalStore(panelOpen) && agent ? <BrowserPanel agent={agent} onContinue={onContinue} /> : null;
}
