import { Field } from "@/shared/ui";
import type { Moderation, Visibility } from "../types";

const CHOICES: [Visibility, title: string, explanation: string][] = [
  ["private", "Только мне", "Видите только вы"],
  ["link", "По ссылке", "Любой, у кого есть ссылка, может открыть и пользоваться"],
  [
    "public",
    "В каталоге",
    "После проверки модератором - в общем каталоге и в поиске. Пока идёт проверка, работает по ссылке",
  ],
];

interface VisibilityFieldProps {
  value: Visibility;
  moderation?: Moderation;
  onChange: (visibility: Visibility) => void;
}

export function VisibilityField({ value, moderation, onChange }: VisibilityFieldProps) {
  const flags = (value === "public" && moderation?.status !== "approved" && moderation?.flags) || [];

  return (
    <Field group label="Кому доступен">
      {CHOICES.map(([visibility, title, explanation]) => (
        <label key={visibility} className="chk as-choice">
          <input type="radio" name="visibility" checked={visibility === value} onChange={() => onChange(visibility)} />
          <span className="as-text">
            <b>{title}</b>
            <small className="muted">{explanation}</small>
          </span>
        </label>
      ))}
      {flags.length > 0 && (
        <div className="as-flags">
          <b>Замечания автопроверки</b>
          <ul>
            {flags.map(({ text }) => (
              <li key={text}>{text}</li>
            ))}
          </ul>
        </div>
      )}
    </Field>
  );
}
