import { type ReactNode, useEffect } from "react";
import { useExternalStore, useNativeEvent } from "@/shared/hooks";
import { type BrowserEvent, listTabs, panelOpen, tabList } from "./browser";
import { BrowserPanel } from "./panel/BrowserPanel";
import { type Agent, hasRunGoing } from "./run/Agent";

/** Ties an agent to the view that shows it. Gives the browser panel while that is open. */
export function useAgent(agent: Agent, onContinue: () => void): ReactNode {
  useEffect(() => agent.attach(), [agent]);
  useEffect(() => void listTabs(), []);

  useNativeEvent<BrowserEvent>("agent-browser", (event) => {
    if (event.kind === "tabs") tabList.set(event);
    else if (event.kind === "closed") agent.handBack();
    // Every window hears "open". A panel that opened elsewhere would take the tabs away from the run.
    else if (hasRunGoing()) panelOpen.set(true);
  });

  return useExternalStore(panelOpen) ? <BrowserPanel agent={agent} onContinue={onContinue} /> : null;
}
