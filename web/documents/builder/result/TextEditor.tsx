// biome-ignore-all lint/suspicious/noArrayIndexKey: a paragraph has no identity but its place
import { IconPlus } from "@/shared/icons";
import { Button, Field, Input } from "@/shared/ui";
import type { DocModel, DocSection } from "../rules/types";

const LETTERS_IN_ROW = 90;

function AutoTextarea({ label, text, onChange }: { label: string; text: string; onChange: (text: string) => void }) {
  const rows = Math.min(10, Math.max(2, Math.ceil(text.length / LETTERS_IN_ROW)));
  return (
    <textarea
      className="input"
      aria-label={label}
      rows={rows}
      value={text}
      onChange={(event) => onChange(event.target.value)}
    />
  );
}

function Paragraphs({ name, texts, onChange }: { name: string; texts: string[]; onChange: (texts: string[]) => void }) {
  return texts.map((text, index) => (
    <AutoTextarea
      key={index}
      label={`${name} ${index + 1}`}
      text={text}
      onChange={(next) => onChange(texts.with(index, next))}
    />
  ));
}

function SectionEditor({ section, onChange }: { section: DocSection; onChange: (section: DocSection) => void }) {
  const setClauses = (clauses: string[]) => onChange({ ...section, clauses });
  return (
    <div className="dt-section">
      <Input
        aria-label="Заголовок раздела"
        value={section.heading}
        onChange={(heading) => onChange({ ...section, heading })}
      />
      <Paragraphs name="Пункт" texts={section.clauses} onChange={setClauses} />
      <Button
        variant="ghost"
        size="sm"
        className="dt-start"
        icon={<IconPlus size={14} />}
        onClick={() => setClauses([...section.clauses, ""])}
      >
        пункт
      </Button>
    </div>
  );
}

interface TextEditorProps {
  model: DocModel;
  /** Decided by the stored text, so that the field does not vanish as it is emptied. */
  hasPreamble: boolean;
  onChange: (model: DocModel) => void;
}

export function TextEditor({ model, hasPreamble, onChange }: TextEditorProps) {
  return (
    <div className="vstack">
      {hasPreamble && (
        <Field label="Вступление">
          <AutoTextarea
            label="Вступление"
            text={model.preamble}
            onChange={(preamble) => onChange({ ...model, preamble })}
          />
        </Field>
      )}
      {model.sections.map((section, index) => (
        <SectionEditor
          key={index}
          section={section}
          onChange={(next) => onChange({ ...model, sections: model.sections.with(index, next) })}
        />
      ))}
      <Paragraphs
        name="Заключительный абзац"
        texts={model.closing}
        onChange={(closing) => onChange({ ...model, closing })}
      />
      <small className="muted">
        Пустой пункт удалится при сохранении. Реквизиты, таблица и подписи берутся из формы выше.
      </small>
    </div>
  );
}
