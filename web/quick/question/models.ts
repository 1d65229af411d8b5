import { AUTO_MODEL, findModel, type ModelRecord, modelsOfKind } from "@/shared/catalog";

const STORAGE_KEY = "quick_model";
const OFFERED_COUNT = 8;

const popularModels = () => modelsOfKind("text").filter(({ popular }) => popular);

const seesImages = (model?: ModelRecord) => model?.caps.includes("vision") ?? false;

export const offeredModels = () => popularModels().slice(0, OFFERED_COUNT);

export const modelName = (id: string | null) => findModel(id)?.name ?? "Авто";

export const storedModel = () => findModel(localStorage.getItem(STORAGE_KEY))?.id ?? AUTO_MODEL;

export const storeModel = (id: string) => localStorage.setItem(STORAGE_KEY, id);

const visionFallbackModel = () => popularModels().find(seesImages)?.id ?? AUTO_MODEL;

/** The chosen model if it can be shown a picture, else one that can. */
export const modelForImages = (chosen: string) =>
  chosen === AUTO_MODEL || seesImages(findModel(chosen)) ? chosen : visionFallbackModel();

export const anotherModel = (failed: string | null) =>
  popularModels().find(({ id }) => id !== failed)?.id ?? AUTO_MODEL;
