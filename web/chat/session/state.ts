import { AUTO_MODEL, findModel } from "@/shared/catalog";
import type { ChatSeed } from "@/shared/navigation";
import type { ChatMeta, StoredChat } from "../api";
import { DEFAULT_CODE_MODEL, findBuiltinAssistant, isCodeModel } from "../prompts";

/** What a view is opened with. It stays the same for as long as the chat is on screen. */
export interface ChatSetup {
  chatId: string | null;
  seed: ChatSeed;
  code: boolean;
}

export type Picker = { mode: "select" | "compare" } | { mode: "other"; questionId: string; replace?: string };

/** Work that the user has started and the stop button ends. There is one at a time. */
export interface Turn {
  stop(): void;
}

/** All that the screen shows except the messages and the draft, which change far more often. */
export interface ChatState {
  chatId: string | null;
  phase: "loading" | "ready" | "failed";
  /** Why the chat did not load; null while it loads or once it has. */
  loadError: unknown;
  meta: ChatMeta;
  model: string;
  /** The models that every question goes to. */
  compare: string[] | null;
  privateOn: boolean;
  searchOn: boolean;
  turn: Turn | null;
  resuming: boolean;
  compacting: boolean;
  picker: Picker | null;
  editingId: string | null;
  memory: { id: string; fact: string; chatId: string } | null;
}

export const userAssistantOf = ({ assistant, asst }: ChatSeed) =>
  asst?.id === assistant && !findBuiltinAssistant(assistant) ? asst : undefined;

export const metaOf = (chat: StoredChat): ChatMeta => ({
  branches: chat.branches ?? [],
  project: chat.project ?? null,
  share: chat.share ?? null,
  private: chat.private ?? 0,
  assistant: chat.assistant ?? null,
  alts: chat.alts ?? {},
  versions: chat.versions ?? {},
});

/** A stored chat goes on with the model that the chat list names for it, until it has loaded. */
function firstModel({ chatId, seed, code }: ChatSetup, listedModel: string | null | undefined): string {
  const chosen = seed.model ?? findBuiltinAssistant(seed.assistant)?.model;
  if (chatId && !chosen) return modelToContinue(listedModel, code);
  return code ? DEFAULT_CODE_MODEL : (chosen ?? AUTO_MODEL);
}

export function startState(setup: ChatSetup, listedModel?: string | null): ChatState {
  const { chatId, seed } = setup;
  return {
    chatId,
    phase: chatId ? "loading" : "ready",
    loadError: null,
    meta: metaOf({}),
    model: firstModel(setup, listedModel),
    compare: null,
    privateOn: Boolean(seed.private),
    searchOn: false,
    turn: null,
    resuming: false,
    compacting: false,
    picker: null,
    editingId: null,
    memory: null,
  };
}

/** The model that a stored chat goes on with. */
export function modelToContinue(storedId: string | null | undefined, code: boolean): string {
  const model = findModel(storedId);
  if (model && (!code || isCodeModel(model))) return model.id;
  return code ? DEFAULT_CODE_MODEL : AUTO_MODEL;
}

export const isBusy = ({ turn, resuming }: ChatState) => turn !== null || resuming;

export const isPrivate = ({ privateOn, meta }: ChatState) => privateOn || Boolean(meta.private);

export const currentModels = ({ compare, model }: ChatState) => (compare?.length ? compare : [model]);

/** "auto" and models that this build does not know count as text models. */
export const isTextModel = (id: string | null) => (findModel(id)?.kind ?? "text") === "text";

export function showsSearchSwitch({ model }: ChatState, { seed, code }: ChatSetup): boolean {
  const searchesAnyway = userAssistantOf(seed)?.search || findModel(model)?.caps.includes("search");
  return !code && !searchesAnyway && isTextModel(model);
}

/** A switch that is hidden cannot be turned off, so it does not count. */
export const wantsSearch = (state: ChatState, setup: ChatSetup): boolean =>
  userAssistantOf(setup.seed)?.search || (state.searchOn && showsSearchSwitch(state, setup));

/** A comparison hides the agent's switch, and so overrules it. */
export const isAgentMode = (agentOn: boolean, { compare }: ChatState): boolean => agentOn && !compare;
