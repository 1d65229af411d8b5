import { Button } from "@/shared/ui";
import { AssistantBadge } from "../../AssistantBadge";
import { ModelName } from "../../ModelName";
import { metaOf, shownAvatar } from "../describe";
import type { CatalogEntry } from "../types";

interface CatalogRowProps {
  entry: CatalogEntry;
  /** Shown before the rest of the meta line. */
  modelId?: string;
  onOpen: (id: string) => void;
  onChat: (id: string) => void;
}

export function CatalogRow({ entry, modelId, onOpen, onChat }: CatalogRowProps) {
  return (
    <div className="as-row">
      <button type="button" className="as-head" onClick={() => onOpen(entry.id)}>
        <AssistantBadge avatar={shownAvatar(entry)} size={36} />
        <span className="as-text">
          <b className="ellipsis">{entry.name}</b>
          <span className="ellipsis">{entry.description}</span>
          <small className="as-meta">
            <ModelName id={modelId} />
            {metaOf(entry).join(" · ")}
          </small>
        </span>
      </button>
      <Button size="sm" onClick={() => onChat(entry.id)}>
        Начать чат
      </Button>
    </div>
  );
}
