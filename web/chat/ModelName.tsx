import { findModel, ModelAvatar } from "@/shared/catalog";

/** A model's avatar and name; `fallback` when the catalogue does not have it. */
export function ModelName({ id, fallback }: { id: string | undefined; fallback?: string }) {
  const model = findModel(id);
  if (!model) return fallback ? <span>{fallback}</span> : null;
  return (
    <span className="model-name">
      <ModelAvatar model={model} size={16} />
      <span className="ellipsis">{model.name}</span>
    </span>
  );
}
