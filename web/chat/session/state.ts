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
  /** What the latest load of a stored chat threw, while its phase is "failed". */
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

export function startState({ chatId, seed, code }: ChatSetup): ChatState {
  return {
    chatId,
    phase: chatId ? "loading" : "ready",
    loadError: null,
    meta: metaOf({}),
    model: code ? DEFAULT_CODE_MODEL : (seed.model ?? findBuiltinAssistant(seed.assistant)?.model ?? AUTO_MODEL),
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
