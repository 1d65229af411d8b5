import { IconImage, IconPencil, IconSparkle, IconTrash } from "@/shared/icons";
import { Button } from "@/shared/ui";
import type { PictureSelection, TextSelection } from "../preview/protocol";
import { countEdited } from "./edits";
import { LinkField } from "./LinkField";
import { usePictureActions } from "./usePictureActions";
import type { VisualEdits } from "./useVisualEdits";

interface Props {
  chatId: string;
  visual: VisualEdits;
  saving: boolean;
  onSave: () => void;
}

function nameOfText({ tag }: TextSelection): string {
  if (/^H[1-6]$/.test(tag)) return "Заголовок";
  if (tag === "A") return "Ссылка";
  return tag === "BUTTON" ? "Кнопка" : "Текст";
}

/** A placeholder that waits for its first drawing is a data address. */
const drawLabel = ({ gen, src }: PictureSelection) =>
  gen && !src.startsWith("data:") ? "Перегенерировать" : "Сгенерировать";

export function EditBar({ chatId, visual, saving, onSave }: Props) {
  const { selection } = visual;
  const { replace, replacing, draw, drawing } = usePictureActions(chatId, visual);

  return (
    <div className="sb-editbar">
      {selection?.kind === "img" && (
        <>
          <b>Фото</b>
          <Button size="sm" icon={<IconImage size={14} />} busy={replacing} onClick={() => replace(selection)}>
            Заменить фото
          </Button>
          <Button size="sm" icon={<IconSparkle size={14} />} busy={drawing} onClick={() => draw(selection)}>
            {drawing ? "Рисую…" : drawLabel(selection)}
          </Button>
        </>
      )}
      {selection?.kind === "text" && (
        <>
          <b>{nameOfText(selection)}</b>
          {selection.link !== null && (
            <LinkField
              key={selection.link}
              href={selection.href}
              onChange={(href) => visual.setHref(selection, href)}
            />
          )}
        </>
      )}
      {selection ? (
        <Button size="sm" icon={<IconTrash size={14} />} onClick={() => visual.remove(selection)}>
          Убрать
        </Button>
      ) : (
        <span className="sb-editnote">
          <IconPencil size={14} />
          Нажмите на текст, чтобы изменить его, или на фото, чтобы заменить
        </span>
      )}
      {visual.edits.length > 0 && (
        <div className="sb-bar-end">
          <span className="sb-ops">Изменений: {countEdited(visual.edits)}</span>
          <Button variant="ghost" size="sm" disabled={saving} onClick={visual.discard}>
            Отменить
          </Button>
          <Button variant="primary" size="sm" disabled={saving || visual.awaited > 0} onClick={onSave}>
            {saving ? "Сохраняем…" : "Сохранить"}
          </Button>
        </div>
      )}
    </div>
  );
}
