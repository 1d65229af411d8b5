import { type Ref, useState } from "react";
import { useAction } from "@/shared/hooks";
import { IconOpen, IconPencil, IconPlus } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { ResultHeader } from "../../parts";
import { templateOf } from "../rules/templates";
import type { DocModel, DocRecord } from "../rules/types";
import { formatDocDate, openDocPdf } from "./files";
import { SaveFileButton } from "./SaveFileButton";
import { TextEditor } from "./TextEditor";
import { TextPreview } from "./TextPreview";
import "./result.css";

const AI_DISCLAIMER =
  "Это шаблон, составленный нейросетью. Проверьте документ у юриста перед подписанием - особенно суммы, сроки, ответственность и реквизиты.";
const TEMPLATE_DISCLAIMER =
  "Счёт и акт собраны по шаблону без нейросети. Проверьте реквизиты, суммы и НДС перед отправкой.";

interface DocResultProps {
  ref: Ref<HTMLElement>;
  doc: DocRecord;
  /** The corrected text is being saved. */
  busy: boolean;
  onSave: (model: DocModel) => void;
  onNew: () => void;
}

export function DocResult({ ref, doc, busy, onSave, onNew }: DocResultProps) {
  const [model, setModel] = useState(doc.model);
  const [isEditing, setEditing] = useState(false);
  const [openPdf, opening] = useAction(() => openDocPdf(doc));
  const { ai, numbered } = templateOf(doc.template);

  return (
    <section ref={ref} className="card tl-card dt-result">
      <ResultHeader title={doc.title} about={`Сохранено в истории · ${formatDocDate(doc.updated_at)}`}>
        <SaveFileButton doc={doc} format="docx" primary />
        <SaveFileButton doc={doc} format="pdf" />
        {doc.template === "invoice" && <SaveFileButton doc={doc} format="xlsx" />}
        <Button variant="ghost" size="sm" icon={<IconOpen size={14} />} busy={opening} onClick={openPdf}>
          Открыть
        </Button>
      </ResultHeader>
      <p className="dt-warning">{ai ? AI_DISCLAIMER : TEMPLATE_DISCLAIMER}</p>

      {(ai || doc.model.sections.length > 0) && (
        <div className="dt-part">
          <header className="dt-part-head">
            <h3>Текст документа</h3>
            <Button variant="ghost" size="sm" icon={<IconPencil size={14} />} onClick={() => setEditing(!isEditing)}>
              {isEditing ? "Свернуть правку" : "Поправить текст"}
            </Button>
          </header>
          {isEditing ? (
            <TextEditor model={model} hasPreamble={Boolean(numbered || doc.model.preamble)} onChange={setModel} />
          ) : (
            <TextPreview template={doc.template} model={model} />
          )}
          {JSON.stringify(model) !== JSON.stringify(doc.model) && (
            <div className="hstack dt-unsaved">
              <Button variant="primary" busy={busy} onClick={() => onSave(model)}>
                {busy ? "Сохраняю…" : "Сохранить правки"}
              </Button>
              <Button variant="ghost" onClick={() => setModel(doc.model)}>
                Отменить
              </Button>
            </div>
          )}
        </div>
      )}

      <Button variant="ghost" className="dt-start" icon={<IconPlus size={14} />} onClick={onNew}>
        Новый документ этого вида
      </Button>
    </section>
  );
}
