import { useReducer } from "react";
import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { type Loaded, useAction, useLatest, useLoad } from "@/shared/hooks";
import { failureText } from "../failureText";
import type { Reveal } from "../useReveal";
import {
  composeDoc,
  deleteDoc,
  fieldErrorsOf,
  listDocs,
  openDoc,
  parseDescription,
  saveDocText,
  saveRequisites,
} from "./api";
import { namedItems, needsBank } from "./rules/form";
import { validateRequisites } from "./rules/requisites";
import { templateOf } from "./rules/templates";
import type { DocForm, DocModel, DocsOverview } from "./rules/types";
import { editsOwn, reduceBuilder, startBuilder } from "./state";

const NO_LISTS: DocsOverview = { requisites: [], history: [], counterparties: [] };

export type Builder = ReturnType<typeof useBuilder>;

/** The lists as a tab that shows them needs them. */
export type LoadedLists = Pick<Loaded<DocsOverview>, "data" | "error" | "reload">;

/** The builder's state and every call that it makes. */
export function useBuilder({ revealResult, revealForm }: Reveal) {
  const [state, dispatch] = useReducer(reduceBuilder, undefined, startBuilder);
  const { form, result } = state;

  // Our side follows the saved sets in the very render that shows them, never a render later.
  async function loadLists(signal: AbortSignal) {
    const overview = await listDocs(signal);
    if (!signal.aborted) dispatch({ type: "sets-loaded", sets: overview.requisites });
    return overview;
  }
  const loaded = useLoad(loadLists);
  const { data: lists, reload } = loaded;

  // A running call keeps the `state` of the render in which it began.
  const latestDraft = useLatest(state.draft);
  const isCurrent = () => latestDraft.current === state.draft;

  const [parse, parsing] = useAction(async () => {
    dispatch({ type: "set", change: { error: "" } });
    try {
      const parsed = await parseDescription(form.template, state.words);
      if (!isCurrent()) return;
      dispatch({ type: "parsed", form: parsed });
      toast("Разложил описание по полям - проверьте и дополните");
    } catch (error) {
      if (isCurrent()) dispatch({ type: "set", change: { error: failureText(error) } });
    }
  });

  const [ownObjection] = Object.values(validateRequisites(form.own, { strict: true, bank: needsBank(form, "own") }));

  /** A convenience on the way to the document, so a failure is passed over. */
  async function saveOwnQuietly() {
    const id = await saveRequisites({ ...form.own, id: state.selected }).catch(() => undefined);
    if (!id) return;
    dispatch({ type: "own-saved", own: form.own, id });
    void reload();
  }

  const [compose, composing] = useAction(async () => {
    dispatch({ type: "composing" });
    if (editsOwn(state) && state.saveOwn && !ownObjection) await saveOwnQuietly();
    try {
      const doc = await composeDoc({ ...form, items: namedItems(form.items) }, result?.id);
      void reload();
      if (!isCurrent()) return;
      dispatch({ type: "stored", doc });
      revealResult();
    } catch (error) {
      if (isCurrent()) dispatch({ type: "refused", error: failureText(error), fieldErrors: fieldErrorsOf(error) });
    }
  });

  const [saveText, savingText] = useAction(
    async (id: string, model: DocModel) => {
      const doc = await saveDocText(id, model);
      void reload();
      if (!isCurrent()) return;
      dispatch({ type: "stored", doc });
      toast("Правки сохранены - файлы уже с ними");
    },
    (error) => toast(failureText(error, "Не получилось сохранить")),
  );

  /** Gives true once the document is in the form. */
  const [open] = useAction(async (id: string) => {
    dispatch({ type: "opened", doc: await openDoc(id) });
    revealResult();
    return true;
  });

  async function remove(id: string) {
    if (!(await confirmDialog("Удалить документ из истории?", { danger: true, ok: "Удалить" }))) return;
    await deleteDoc(id).catch(toast);
    dispatch({ type: "deleted", id });
    await reload();
  }

  function startAnew() {
    dispatch({ type: "start-anew" });
    revealForm();
  }

  return {
    state,
    dispatch,
    edit: (change: Partial<DocForm>) => dispatch({ type: "edit", change }),
    template: templateOf(form.template),
    ownObjection,
    /** For the form, which works without them; the tabs that show them show their loading too. */
    lists: lists ?? NO_LISTS,
    loaded,
    busy: parsing || composing || savingText,
    parse,
    parsing,
    compose,
    composing,
    saveText,
    savingText,
    open,
    remove,
    startAnew,
  };
}
