import { cx, moveFocusByArrow } from "@/shared/ui";
import { DocTemplates } from "../rules/templates";

export function TemplatePicker({ value, onChange }: { value: string; onChange: (template: string) => void }) {
  return (
    <>
      <h2 className="v-h">Что составить</h2>
      {/* An arrow only moves the focus: choosing starts the form anew, which takes a deliberate press. */}
      <div className="card-grid dt-kinds" role="radiogroup" aria-label="Вид документа" onKeyDown={moveFocusByArrow}>
        {DocTemplates.map(({ id, label, short, ai }) => (
          // biome-ignore lint/a11y/useSemanticElements: a radio input cannot hold its own two lines
          <button
            key={id}
            type="button"
            role="radio"
            aria-checked={id === value}
            className={cx("card tl-lines", id === value && "on")}
            onClick={() => onChange(id)}
          >
            <b>{label}</b>
            <small>{ai ? short : `${short} · бесплатно`}</small>
          </button>
        ))}
      </div>
    </>
  );
}
