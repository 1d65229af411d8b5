import type { ModelRecord } from "./types";
import "./avatar.css";

/** Without a model it stands for the automatic choice. */
export function ModelAvatar({ model, size = 22 }: { model?: ModelRecord | null; size?: number }) {
  return (
    <span
      className={model ? "model-av" : "model-av auto"}
      style={{ width: size, height: size, fontSize: size * 0.48, background: model?.color }}
      aria-hidden="true"
    >
      {model?.letter ?? "A"}
    </span>
  );
}
