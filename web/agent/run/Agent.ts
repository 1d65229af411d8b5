import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { createStore, recall, remember } from "@/shared/hooks";
import type { ToolLogEntry } from "@/shared/service";
import { type AgentEvent, type AgentTask, fetchAgentConfig, stopAgentRun } from "../api";
import { closeBrowser, panelOpen, setHumanControl, showBrowser } from "../browser";
import { entryFor, withEntry } from "../log/entries";
import type { RunContext } from "../tools/types";
import { type RunEnd, runAgentLoop } from "./loop";
import { asSoleRun } from "./soleRun";

const ECONOMY_KEY = "qorn_agent_economy";

export type RunState = "idle" | "working" | "human" | RunEnd;

export interface Prompt {
  what: string;
  detail: string;
  answer(allowed: boolean): void;
}

export interface AgentState {
  /** The composer sends tasks to the agent. */
  on: boolean;
  /** What to say under the composer, by model id. */
  hints: Record<string, string>;
  economy: boolean;
  run: RunState;
  /** The steps of the latest run. */
  log: ToolLogEntry[];
  prompt: Prompt | null;
}

interface RunHandlers {
  onEvent(event: AgentEvent): void;
  onLog(entry: ToolLogEntry): void;
}

export const isAgentBusy = ({ run }: AgentState) => run === "working" || run === "human";

/** The agent of one chat view, without React: its switch, its run, and the user's hold on that run. */
export class Agent {
  readonly store = createStore<AgentState>({
    on: false,
    hints: {},
    economy: recall(ECONOMY_KEY) === "1",
    run: "idle",
    log: [],
    prompt: null,
  });

  #runId: string | undefined;
  #stopped = false;
  #onScreen = false;
  /** Lets go of the call that waits for the user to hand control back. */
  #release: (() => void) | undefined;

  readonly #ctx: RunContext = {
    shot: null,
    stopped: () => this.#stopped,
    confirm: (what, detail) => this.#ask(what, detail),
    waitHuman: () => this.#waitHuman(),
  };

  get state(): AgentState {
    return this.store.get();
  }

  async toggle(): Promise<void> {
    if (this.state.on) return this.#update({ on: false });
    try {
      const { hints } = await fetchAgentConfig();
      this.#update({ on: true, hints: hints ?? {} });
      panelOpen.set(true);
    } catch (error) {
      toast(errorText(error) ? error : "Агент сейчас недоступен");
    }
  }

  setEconomy(economy: boolean): void {
    remember(ECONOMY_KEY, economy ? "1" : "0");
    this.#update({ economy });
  }

  /** Runs a task to its end. Never fails: what goes wrong is shown to the user. */
  async start(task: AgentTask, handlers: RunHandlers): Promise<RunEnd> {
    this.#stopped = false;
    this.#runId = undefined;
    const end = await asSoleRun(this, () => this.#run(task, handlers));
    if (!end) toast("Агент уже работает в другом чате - сначала остановите его");
    return end ?? "error";
  }

  /** A native command that is under way finishes; nothing begins after it. The service hears of it once, at once. */
  stop(): void {
    const first = !this.#stopped;
    this.#stopped = true;
    this.state.prompt?.answer(false);
    this.handBack();
    if (first && this.#runId) stopAgentRun(this.#runId);
  }

  takeOver(): void {
    if (this.state.run !== "working" || this.#stopped) return;
    this.#update({ run: "human" });
    void setHumanControl(true);
  }

  handBack(): void {
    if (this.state.run !== "human") return;
    void setHumanControl(false);
    this.#update({ run: "working" });
    this.#release?.();
  }

  closeBrowser(): void {
    this.#update({ on: false, run: "idle", log: [] });
    panelOpen.set(false);
    void closeBrowser();
  }

  /** Gives the function for the view's end. A run goes on without a view, but only until it needs the user. */
  attach(): () => void {
    this.#onScreen = true;
    return () => {
      this.#onScreen = false;
      if (this.state.run === "human" || this.state.prompt) this.stop();
    };
  }

  #update(change: Partial<AgentState>): void {
    this.store.set({ ...this.state, ...change });
  }

  async #run(task: AgentTask, handlers: RunHandlers): Promise<RunEnd> {
    this.#update({ run: "working", log: [], prompt: null });
    panelOpen.set(true);
    // A page that was reloaded during a take-over has never handed control back.
    void setHumanControl(false);

    const end = await this.#loop(task, handlers).catch((error: unknown) => {
      toast(errorText(error) ? error : "Агент прервался");
      return "error" as const;
    });

    this.handBack();
    this.#update({ run: end, prompt: null });
    return end;
  }

  async #loop(task: AgentTask, { onEvent, onLog }: RunHandlers): Promise<RunEnd> {
    const end = await runAgentLoop({
      task: { ...task, economy: this.state.economy || undefined },
      ctx: this.#ctx,
      onEvent,
      onRun: (runId) => {
        const named = this.#runId !== undefined;
        this.#runId = runId;
        // The stop came before there was a run to name in it.
        if (this.#stopped && !named) stopAgentRun(runId);
      },
      onCall: (call, result) => {
        const entry = entryFor(call, result);
        this.#update({ log: withEntry(this.state.log, entry) });
        onLog(entry);
      },
    });
    return this.#stopped ? "stopped" : end;
  }

  async #waitHuman(): Promise<boolean> {
    if (this.state.run !== "human") return false;
    await new Promise<void>((resolve) => {
      this.#release = resolve;
    });
    return true;
  }

  async #ask(what: string, detail: string): Promise<boolean> {
    if (!this.#onScreen) {
      this.stop();
      return false;
    }
    panelOpen.set(true);
    void showBrowser();
    const allowed = await new Promise<boolean>((answer) => this.#update({ prompt: { what, detail, answer } }));
    this.#update({ prompt: null });
    return allowed;
  }
}
