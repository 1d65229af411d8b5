export { CODE_MODEL_IDS, DEFAULT_CODE_MODEL, isCodeModel } from "./codeModels";
export { findBuiltinAssistant, PROMPT_LIBRARY } from "./library";
export type * from "./types";
