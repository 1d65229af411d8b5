import { KIND_TITLES, MODELS, type ModelKind, type ModelRecord, TOPICS } from "@/shared/catalog";

export interface PickerScope {
  kinds: readonly ModelKind[];
  only?: (model: ModelRecord) => boolean;
  order?: readonly string[];
}

export interface PickerTab {
  key: string;
  title: string;
}

const TEXT_TOPICS = TOPICS.filter(({ key }) => ["text", "code", "search", "reasoning"].includes(key));

export function pickerTabs(kinds: readonly ModelKind[]): PickerTab[] {
  if (kinds.length > 1) return kinds.map((key) => ({ key, title: KIND_TITLES[key] }));
  return [{ key: "popular", title: "Популярные" }, { key: "all", title: "Все модели" }, ...TEXT_TOPICS];
}

/** With several kinds there is no tab of popular models: the first kind stands in for it. */
export function shownTab(kinds: readonly ModelKind[], tab: string): string | undefined {
  return kinds.length > 1 && tab === "popular" ? kinds[0] : tab;
}

export function listModels({ kinds, only, order }: PickerScope, tab: string, query: string): ModelRecord[] {
  const models = MODELS.filter((model) => kinds.includes(model.kind) && (!only || only(model)));
  if (order) models.sort((a, b) => order.indexOf(a.id) - order.indexOf(b.id));

  const needle = query.trim().toLowerCase();
  if (needle)
    return models.filter(({ name, vendor, blurb }) => `${name} ${vendor} ${blurb}`.toLowerCase().includes(needle));
  if (only) return models;
  if (kinds.length > 1) return models.filter(({ kind }) => kind === shownTab(kinds, tab));

  const popular = models.filter((model) => model.popular);
  if (tab === "popular") return popular;
  if (tab === "all") return [...popular, ...models.filter((model) => !model.popular)];
  const topic = TOPICS.find(({ key }) => key === tab);
  return topic?.models.flatMap(({ id }) => models.find((model) => model.id === id) ?? []) ?? models;
}
