import { actionPrice, actionsFor, findModel, type ModelAction } from "@/shared/catalog";
import { toast } from "@/shared/events";
import type { MediaItem } from "@/shared/service";
import { resultKey } from "../session/generations";
import type { Generation, MediaOptions } from "../session/types";
import type { StudioState } from "../session/useStudio";
import { useToolForm } from "../session/useToolForm";

/** Action `act` on item `x`, the `i`th of generation `g`, with the options chosen so far. */
export interface ActionSheetState {
  key: string;
  g: Generation;
  i: number;
  x: MediaItem;
  act: ModelAction;
  len?: number;
  to?: string;
  text: string;
}

interface ResultActionsOptions {
  /** The tool's style text, without which there is no cover. */
  get?: () => string;
  /** Options to send with every action. */
  tune?: () => MediaOptions;
}

const closed = (): { sheet: ActionSheetState | null } => ({ sheet: null });

function defaultTarget({ tos }: ModelAction, { ref }: MediaItem): string | undefined {
  return tos && (ref?.res === "720p" ? "1080p" : tos.at(-1));
}

const list = (generation: Generation, item: MediaItem) => actionsFor(findModel(generation.a.model_id), item.ref);

/** Credits, or null when the action has no price for this result. */
const cost = ({ act, x, len, to }: Pick<ActionSheetState, "act" | "x" | "len" | "to">) =>
  actionPrice(act, x.ref, len, to);

export type ResultActions = ReturnType<typeof useResultActions>;

/** Further work on finished results. The open sheet closes when another model is chosen. */
export function useResultActions(st: StudioState, { get, tune }: ResultActionsOptions = {}) {
  const [{ sheet }, edit] = useToolForm(st.model, closed(), closed);
  const setSheet = (next: ActionSheetState | null) => edit({ sheet: next });

  function run(state: ActionSheetState) {
    const { g, i, act, len = act.lens?.[0], to = act.tos?.at(-1) } = state;
    const model = findModel(g.a.model_id);
    if (!model) return;
    if (cost(state) === null) return toast("Для этого результата действие недоступно");
    if (act.id === "cover" && !get?.().trim()) return toast("Напишите новый стиль - в нём модель перепоёт трек");
    const action = { type: act.id, msg: g.a.id, idx: i, len, to };
    void st.generate(state.text.trim(), [], { ...tune?.(), action }, model.id);
    setSheet(null);
  }

  function open(g: Generation, i: number, x: MediaItem, act: ModelAction) {
    const state = { key: resultKey(g, i), g, i, x, act, len: act.lens?.[0], to: defaultTarget(act, x), text: "" };
    const hasOptions = act.prompt !== "none" || act.tos !== undefined || act.id === "cover";
    if (!hasOptions) run(state);
    else setSheet(sheet?.key === state.key && sheet.act.id === act.id ? null : state);
  }

  return { sheet, setSheet, list, cost, run, open };
}
