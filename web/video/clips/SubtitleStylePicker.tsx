import { cx, Field } from "@/shared/ui";
import { SUBTITLE_STYLE_LABELS, SUBTITLE_STYLES, type SubtitleStyle } from "../kit";
import "./samples.css";

export function SubtitleStylePicker({
  value,
  onChange,
}: {
  value: SubtitleStyle;
  onChange: (style: SubtitleStyle) => void;
}) {
  return (
    <Field group label="Стиль субтитров">
      <div className="vt-styles">
        {SUBTITLE_STYLES.map((style) => (
          <button
            key={style}
            type="button"
            className={cx(style === value && "on")}
            aria-pressed={style === value}
            onClick={() => onChange(style)}
          >
            <span className="vt-sample" data-style={style} aria-hidden>
              <span>
                <i>как</i> <em>это</em> звучит
              </span>
            </span>
            {SUBTITLE_STYLE_LABELS[style]}
          </button>
        ))}
      </div>
    </Field>
  );
}
