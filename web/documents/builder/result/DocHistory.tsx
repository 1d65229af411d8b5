import { IconDoc } from "@/shared/icons";
import { EmptyState } from "@/shared/ui";
import { dotted } from "../../dotted";
import { findTemplate } from "../rules/templates";
import type { DocSummary } from "../rules/types";
import { StoredRow } from "../StoredRow";
import { formatDocDate } from "./files";
import { SaveFileButton } from "./SaveFileButton";

interface DocHistoryProps {
  docs: DocSummary[];
  onOpen: (id: string) => void;
  onDelete: (id: string) => void;
}

export function DocHistory({ docs, onOpen, onDelete }: DocHistoryProps) {
  if (docs.length === 0) {
    return (
      <EmptyState
        icon={<IconDoc />}
        title="Документов пока нет"
        text="Здесь появятся составленные документы. Их можно открыть, поправить текст и скачать заново."
      />
    );
  }
  return (
    <div className="tl-rows">
      {docs.map((doc) => (
        <StoredRow
          key={doc.id}
          icon={<IconDoc />}
          title={doc.title}
          about={dotted(findTemplate(doc.template)?.label, formatDocDate(doc.updated_at))}
          onOpen={() => onOpen(doc.id)}
          onDelete={() => onDelete(doc.id)}
        >
          <SaveFileButton doc={doc} format="docx" />
          <SaveFileButton doc={doc} format="pdf" />
        </StoredRow>
      ))}
    </div>
  );
}
