export { TOPICS } from "./data/topics";
export { KIND_TITLES, MEDIA_KINDS, MUSIC_INPUTS } from "./labels";
export { ModelAvatar } from "./ModelAvatar";
export {
  AUTO_MODEL,
  findModel,
  MODEL_BY_ID,
  MODELS,
  modelsOfKind,
} from "./models";
export {
  actionPrice,
  actionsFor,
  mediaPrice,
  type PricedResult,
  priceLabel,
  voicePrice,
} from "./prices";
export type * from "./types";
export { loadModelCatalog, mergeCatalogModels } from "./update";
