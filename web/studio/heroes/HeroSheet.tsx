import { IconSparkle } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { creditsText } from "@/shared/text";
import { Button, Spinner, TextArea } from "@/shared/ui";
import { StudioField } from "../controls/fields";
import { canDraw } from "./draft";
import type { HeroEditorState } from "./useHeroEditor";

/** The character sheet, the button that draws it and the hint that comes with it. */
export function HeroSheet({ editor, credits }: { editor: HeroEditorState; credits: number }) {
  const { draft, isDrawing } = editor;
  const idleLabel = draft.sheet ? "Перерисовать" : "Нарисовать героя";
  return (
    <>
      {draft.sheet ? (
        <img className="hero-sheet" src={mediaUrl(draft.sheet)} alt="Лист ракурсов героя" />
      ) : (
        <p className="hero-sheet blank">
          {isDrawing && <Spinner size={18} />}
          {isDrawing
            ? "Рисую героя со всех сторон… обычно 20-40 секунд"
            : "Нейросеть нарисует героя спереди, в профиль, в три четверти и крупно - так он будет одинаковым в каждой сцене"}
        </p>
      )}
      <div className="hstack wrap">
        <Button
          icon={<IconSparkle size={14} />}
          busy={isDrawing}
          disabled={editor.busy || !canDraw(draft)}
          onClick={editor.draw}
        >
          {isDrawing ? "Рисую…" : idleLabel} · {creditsText(credits)}
        </Button>
        {draft.kind === "person" && !draft.sheet && (
          <small className="muted">Можно и без этого - сохраните только фото</small>
        )}
      </div>
      {draft.sheet && (
        <StudioField label="Как выглядит" hint="подсказка для нейросетей">
          <TextArea
            aria-label="Как выглядит"
            rows={2}
            maxLength={400}
            value={draft.look}
            onChange={(look) => editor.edit({ look })}
          />
        </StudioField>
      )}
    </>
  );
}
