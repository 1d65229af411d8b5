import { mergeParsed, messagesOf, newDocForm, switchTemplate } from "./rules/form";
import { isUntouched, newParty, partyOf } from "./rules/party";
import { templateOf } from "./rules/templates";
import type { DocForm, DocRecord, Messages, ParsedForm, Party, SavedParty } from "./rules/types";

export interface BuilderState {
  /** Changes when the form starts on another document. A reply to an earlier one must not touch it. */
  draft: number;
  form: DocForm;
  /** The saved set that is our side. Without one, our side is always shown in the editor. */
  selected: string | undefined;
  ownEditorOpen: boolean;
  saveOwn: boolean;
  mode: "form" | "words";
  words: string;
  error: string;
  fieldErrors: Messages;
  /** The document that was composed from this form; composing again replaces it. */
  result: DocRecord | undefined;
}

export type BuilderAction =
  | { type: "set"; change: Partial<Pick<BuilderState, "ownEditorOpen" | "saveOwn" | "mode" | "words" | "error">> }
  | { type: "edit"; change: Partial<DocForm> }
  | { type: "choose-template"; template: string }
  | { type: "choose-set"; set: SavedParty | undefined }
  | { type: "sets-loaded"; sets: SavedParty[] }
  | { type: "own-saved"; own: Party; id: string }
  | { type: "parsed"; form: ParsedForm }
  | { type: "composing" }
  | { type: "refused"; error: string; fieldErrors: Messages }
  | { type: "stored"; doc: DocRecord }
  | { type: "opened"; doc: DocRecord }
  | { type: "deleted"; id: string }
  | { type: "start-anew" };

export const startBuilder = (): BuilderState => ({
  draft: 0,
  form: newDocForm("services"),
  selected: undefined,
  ownEditorOpen: false,
  saveOwn: true,
  mode: "form",
  words: "",
  error: "",
  fieldErrors: {},
  result: undefined,
});

export const editsOwn = ({ ownEditorOpen, selected }: BuilderState): boolean => ownEditorOpen || !selected;

function startDraft(state: BuilderState, form: DocForm): BuilderState {
  return { ...state, draft: state.draft + 1, form, error: "", fieldErrors: {}, result: undefined };
}

function chooseSet(state: BuilderState, set: SavedParty | undefined): BuilderState {
  const own = set ? partyOf(set) : newParty();
  return { ...state, form: { ...state.form, own }, selected: set?.id, ownEditorOpen: !set };
}

/** Our side follows its saved set, but never at the cost of what the user typed or reopened. */
function followSets(state: BuilderState, sets: SavedParty[]): BuilderState {
  if (!state.selected) return sets[0] && isUntouched(state.form.own) ? chooseSet(state, sets[0]) : state;
  const set = sets.find(({ id }) => id === state.selected);
  if (!set) return { ...state, selected: undefined, ownEditorOpen: true };
  return state.ownEditorOpen ? state : chooseSet(state, set);
}

export function reduceBuilder(state: BuilderState, action: BuilderAction): BuilderState {
  const { form } = state;
  switch (action.type) {
    case "set":
      return { ...state, ...action.change };
    case "edit":
      return { ...state, form: { ...form, ...action.change } };
    case "choose-template": {
      if (action.template === form.template) return state;
      const mode = templateOf(action.template).ai ? state.mode : "form";
      return { ...startDraft(state, switchTemplate(form, action.template)), mode };
    }
    case "choose-set":
      return chooseSet(state, action.set);
    case "sets-loaded":
      return followSets(state, action.sets);
    case "own-saved":
      // Our side may have been changed while the request ran.
      return form.own === action.own ? { ...state, selected: action.id, ownEditorOpen: false } : state;
    case "parsed":
      return { ...state, form: mergeParsed(form, action.form), mode: "form" };
    case "composing":
      return { ...state, error: "", fieldErrors: {} };
    case "refused": {
      const { error, fieldErrors } = action;
      // The folded line has no fields to mark.
      const namesOwn = Object.keys(messagesOf("own", fieldErrors)).length > 0;
      return { ...state, error, fieldErrors, ownEditorOpen: state.ownEditorOpen || namesOwn };
    }
    case "stored":
      return { ...state, result: action.doc };
    case "opened": {
      const { doc } = action;
      const opened = startDraft(state, { ...doc.form, template: doc.template });
      return { ...opened, result: doc, selected: undefined, ownEditorOpen: true, mode: "form" };
    }
    case "deleted":
      return state.result?.id === action.id ? startDraft(state, form) : state;
    case "start-anew":
      return startDraft(state, newDocForm(form.template, form.own));
  }
}
