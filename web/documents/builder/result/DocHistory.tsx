import { IconDoc } from "@/shared/icons";
import { EmptyState, LoadView, Placeholder } from "@/shared/ui";
import { dotted } from "../../dotted";
import { findTemplate } from "../rules/templates";
import type { DocSummary } from "../rules/types";
import { StoredRow } from "../StoredRow";
import type { LoadedLists } from "../useBuilder";
import { formatDocDate } from "./files";
import { SaveFileButton } from "./SaveFileButton";

interface RowActions {
  onOpen: (id: string) => void;
  onDelete: (id: string) => void;
}

export function DocHistory({ loaded, onOpen, onDelete }: RowActions & { loaded: LoadedLists }) {
  return (
    <LoadView
      loaded={loaded}
      isEmpty={({ history }) => history.length === 0}
      empty={
        <EmptyState
          icon={<IconDoc />}
          title="Документов пока нет"
          text="Здесь появятся составленные документы. Их можно открыть, поправить текст и скачать заново."
        />
      }
      placeholder={<Placeholder className="tl-rows" />}
      icon={<IconDoc />}
    >
      {({ history }) => <DocRows docs={history} onOpen={onOpen} onDelete={onDelete} />}
    </LoadView>
  );
}

function DocRows({ docs, onOpen, onDelete }: RowActions & { docs: DocSummary[] }) {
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
