export { TOPICS } from "./data/topics";
export { BUCKET_LABELS, KIND_TITLES, MEDIA_KINDS, MUSIC_INPUTS } from "./labels";
export { ModelAvatar } from "./ModelAvatar";
export { ModelPicker } from "./ModelPicker";
export {
  AUTO_MODEL,
  BUILTIN_MODEL_IDS,
  findModel,
  MODEL_BY_ID,
  MODELS,
  modelsOfKind,
} from "./models";
export {
  actionPrice,
  actionPriceTable,
  actionsFor,
  mediaPrice,
  type PricedResult,
  type PriceSettings,
  priceLabel,
  voicePrice,
} from "./prices";
export type * from "./types";
export { isValidCatalogModel, loadModelCatalog, mergeCatalogModels } from "./update";
