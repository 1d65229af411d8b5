import { Fragment } from "react";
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
            <MetaParts parts={metaOf(entry)} />
          </small>
        </span>
      </button>
      <Button size="sm" onClick={() => onChat(entry.id)}>
        Начать чат
      </Button>
    </div>
  );
}

/** The line breaks only between its parts, so that no part, such as "GPT-6.1", is split at its hyphen. */
function MetaParts({ parts }: { parts: string[] }) {
  return (
    <span>
      {parts.map((part, index) => (
        <Fragment key={part}>
          {index > 0 && " · "}
          <span className="as-meta-part">{part}</span>
        </Fragment>
      ))}
    </span>
  );
}
