import { type MouseEvent, useState } from "react";
import { cx, Field, Input, isSubmitKey, Segmented } from "@/shared/ui";
import { ICON_SHAPES, type LetterIcon, letterOf, onBackground, type SiteIconSpec } from "./letter";

interface Props {
  spec: SiteIconSpec;
  title: string;
  colors: readonly string[];
  onApply: (icon: LetterIcon) => void;
}

function keepFocusOnButtons(event: MouseEvent) {
  if (event.target instanceof Element && event.target.closest("button")) event.preventDefault();
}

export function LetterEditor({ spec, title, colors, onApply }: Props) {
  const current = letterOf(spec, title);
  const isLetter = spec.kind === "letter";
  const [typed, setTyped] = useState<string | null>(null);
  const text = typed ?? current.text;

  function apply(changes: Partial<LetterIcon>) {
    const icon = { ...current, text: text.trim() || current.text, ...changes };
    if (icon.text) onApply(icon);
  }

  // Sending a letter that already stands would swallow the click on a colour that took the focus away.
  function applyText() {
    if (!isLetter || text.trim() !== current.text) apply({ text: text.trim() });
  }

  // A colour or a shape picked right after typing takes the typed text along. Were the field to lose the focus first,
  // its own change would start and the pick would be dropped as coming during a change.
  return (
    // biome-ignore lint/a11y/noStaticElementInteractions: only keeps the focus where it is; the buttons take the keys
    <div className="sp-fields" onMouseDown={keepFocusOnButtons}>
      <Field label="Буква или две">
        <Input
          className="sp-letter"
          maxLength={2}
          value={text}
          onChange={setTyped}
          onBlur={applyText}
          onKeyDown={(event) => isSubmitKey(event) && applyText()}
        />
      </Field>
      <div className="sp-icon-colors">
        {colors.map((bg) => {
          const chosen = isLetter && bg === current.bg;
          return (
            <button
              key={bg}
              type="button"
              className={cx(chosen && "on")}
              style={{ background: bg }}
              aria-label={`Фон ${bg}`}
              aria-pressed={chosen}
              onClick={() => apply(onBackground(bg))}
            />
          );
        })}
      </div>
      <Segmented value={current.shape} items={ICON_SHAPES} onChange={(shape) => apply({ shape })} />
    </div>
  );
}
