import { cacheGet, cacheSet } from "@/shared/cache";
import { emit } from "@/shared/events";
import { api } from "@/shared/service";
import { KIND_TITLES } from "./labels";
import { appendModel, BUILTIN_MODEL_IDS, MODEL_BY_ID, MODELS } from "./models";
import type { ModelRecord } from "./types";

declare module "@/shared/events" {
  interface WindowEvents {
    /** Every id added since the page loaded. */
    "catalog-updated": string[];
  }
}

const CACHE_KEY = "app_catalog";

type Optional = "vendor" | "blurb" | "popular";
type ServiceModel = Omit<ModelRecord, Optional> & Partial<Pick<ModelRecord, Optional>>;

export function isValidCatalogModel(record: unknown): record is ServiceModel {
  if (typeof record !== "object" || record === null) return false;
  const { id, name, bucket, letter, color, kind, weight, caps, media } = record as Record<string, unknown>;
  return (
    [id, name, bucket, letter, color].every((field) => typeof field === "string") &&
    typeof kind === "string" &&
    Object.hasOwn(KIND_TITLES, kind) &&
    typeof weight === "number" &&
    Array.isArray(caps) &&
    (kind === "text" || Boolean(media))
  );
}

/** The service can only add models: a record whose id is already held is ignored. Returns how many were added. */
export function mergeCatalogModels(records: unknown): number {
  if (!Array.isArray(records)) return 0;
  const before = MODELS.length;
  for (const record of records.filter(isValidCatalogModel)) {
    if (MODEL_BY_ID[record.id]) continue;
    appendModel({
      ...record,
      vendor: record.vendor ?? "",
      blurb: record.blurb ?? "",
      popular: Boolean(record.popular),
    });
  }
  const added = MODELS.length - before;
  if (added > 0)
    emit(
      "catalog-updated",
      MODELS.slice(BUILTIN_MODEL_IDS.size).map(({ id }) => id),
    );
  return added;
}

async function mergeFromService(): Promise<void> {
  const { models } = await api<{ models?: unknown }>("/api/app/catalog");
  if (!Array.isArray(models) || models.length === 0) return;
  mergeCatalogModels(models);
  await cacheSet(
    CACHE_KEY,
    models.filter(isValidCatalogModel).filter(({ id }) => !BUILTIN_MODEL_IDS.has(id)),
  );
}

/** Brings in the models that appeared after this build. It never fails: the shipped catalogue is enough to work with. */
export async function loadModelCatalog(): Promise<void> {
  mergeCatalogModels(await cacheGet(CACHE_KEY));
  await mergeFromService().catch(() => {});
}
