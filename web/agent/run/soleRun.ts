// All chats and windows share one set of tabs, so only one run at a time may work in them.
import { createStore } from "@/shared/hooks";
import type { Agent } from "./Agent";

/** The agent whose run is going in this window. It may have outlived the view that started it. */
export const runningAgent = createStore<Agent | null>(null);

/** Null when another run has the tabs. The lock holds across windows, and ends with a page that dies. */
export const asSoleRun = <End>(agent: Agent, run: () => Promise<End>): Promise<End | null> =>
  navigator.locks.request("agent-run", { ifAvailable: true }, async (lock) => {
    if (!lock) return null;
    runningAgent.set(agent);
    return run().finally(() => runningAgent.set(null));
  });
