import { cx, Field, Select } from "@/shared/ui";
import { Section } from "../panel/parts";
import type { Look } from "../settings/api";
import { COLOR_EDITORS, SITE_FONTS, SITE_PALETTES } from "./looks";
import { colorChange } from "./theme";
import "./design.css";

const UNSET_COLOR = "#888888";

const FONT_EDITORS = [
  ["fontHead", "Заголовки"],
  ["fontBody", "Текст"],
] as const;

const FONT_CHOICES = ["", ...SITE_FONTS].map((font) => [font, font || "Как сейчас"] as const);

export function LookForm({ look, onChange }: { look: Look; onChange: (changes: Look) => void }) {
  return (
    <>
      <Section title="Палитра">
        <div className="sbp-presets">
          {SITE_PALETTES.map(({ id, name, colors }) => (
            <button
              key={id}
              type="button"
              className={cx(id === look.preset && "on")}
              aria-label={name}
              aria-pressed={id === look.preset}
              onClick={() => onChange({ ...colors, preset: id })}
            >
              <span className="sw" style={{ background: colors.bg, color: colors.text }}>
                <b>Аа</b>
                <i style={{ background: colors.accent }} />
                <i style={{ background: colors.surface }} />
              </span>
              {name}
            </button>
          ))}
        </div>
      </Section>
      <Section title="Цвета" className="sbp-colors">
        {COLOR_EDITORS.map(([key, label]) => (
          <label key={key}>
            <input
              type="color"
              value={look[key] ?? UNSET_COLOR}
              onChange={(event) => onChange(colorChange(key, event.target.value))}
            />
            {label}
            <code>{look[key]}</code>
          </label>
        ))}
      </Section>
      <Section title="Шрифты">
        <div className="sbp-grid">
          {FONT_EDITORS.map(([key, label]) => (
            <Field key={key} label={label}>
              <Select
                value={look[key] ?? ""}
                items={FONT_CHOICES}
                onChange={(font) => onChange({ [key]: font || undefined })}
              />
            </Field>
          ))}
        </div>
      </Section>
    </>
  );
}
