import type { CSSProperties } from "react";
import { findModel } from "@/shared/catalog";
import { IconRetry } from "@/shared/icons";
import { Button } from "@/shared/ui";
import type { Generation } from "../session/types";
import type { StudioState } from "../session/useStudio";
import "./feed.css";

interface GenerationHeaderProps {
  st: StudioState;
  g: Generation;
  title: string;
  /** Shown after the model's name; falsy ones are left out. */
  tags: readonly (string | false | undefined)[];
  /** Without it there is no "Изменить". */
  onEdit?: () => void;
}

/** The line over a generation's results: what was asked, of which model, and the ways to ask again. */
export function GenerationHeader({ st, g, title, tags, onEdit }: GenerationHeaderProps) {
  const model = findModel(g.a.model_id);
  return (
    <header className="st-gen-h">
      <b className="ellipsis selectable" title={g.q.content || undefined}>
        {title}
      </b>
      {model && (
        <span className="tag st-model-tag" style={{ "--mc": model.color } as CSSProperties}>
          {model.name}
        </span>
      )}
      {tags
        .flatMap((tag) => tag || [])
        .map((tag) => (
          <span key={tag} className="tag">
            {tag}
          </span>
        ))}
      <span className="hstack">
        {onEdit && (
          <Button variant="ghost" size="sm" title="Вернуть промпт и настройки в поле" onClick={onEdit}>
            Изменить
          </Button>
        )}
        <Button
          variant="ghost"
          size="sm"
          icon={<IconRetry size={13} />}
          disabled={st.busy}
          onClick={() => st.repeat(g)}
        >
          Ещё раз
        </Button>
      </span>
    </header>
  );
}
