import { useState } from "react";
import { Button, Modal, Segmented } from "@/shared/ui";
import { encodeMask } from "./drawing";
import { MaskCanvas } from "./MaskCanvas";
import { cleared, EMPTY_MASK, strokeWidth, undone, withStroke } from "./strokes";
import { usePhoto } from "./usePhoto";
import "./mask.css";

const MODES = [
  [false, "Кисть"],
  [true, "Ластик"],
] as const;

interface MaskEditorProps {
  src: string;
  onDone: (mask: string) => void;
  onClose: () => void;
}

/** The dialog in which the user paints the part of a photo that is to be replaced. */
export function MaskEditor({ src, onDone, onClose }: MaskEditorProps) {
  const photo = usePhoto(src);
  const [mask, setMask] = useState(EMPTY_MASK);
  const [erases, setErases] = useState(false);
  const [size, setSize] = useState(48);

  const tools = (
    <>
      <Segmented<boolean> label="Инструмент" items={MODES} value={erases} onChange={setErases} />
      <label className="hstack mask-size">
        Размер
        <input type="range" min={10} max={160} value={size} onChange={(event) => setSize(Number(event.target.value))} />
      </label>
      <Button variant="ghost" onClick={() => setMask(undone)}>
        Отменить
      </Button>
      <Button variant="ghost" onClick={() => setMask(cleared)}>
        Очистить
      </Button>
      <span className="grow" />
      <Button
        variant="lime"
        disabled={!mask.painted}
        onClick={() => photo && onDone(encodeMask(photo.natural, mask.strokes))}
      >
        Готово
      </Button>
    </>
  );

  return (
    <Modal
      label="Выделить область"
      title="Закрасьте, что нужно заменить"
      className="mask-box"
      backdropClassName="mask-ov"
      footer={tools}
      onClose={onClose}
    >
      <div className="mask-stage">
        {photo ? (
          <MaskCanvas
            photo={photo}
            strokes={mask.strokes}
            brush={{ erases, width: strokeWidth(size, photo.natural) }}
            onStroke={(stroke) => setMask((before) => withStroke(before, stroke))}
          />
        ) : (
          <span className="muted">Загружаем фото…</span>
        )}
      </div>
    </Modal>
  );
}
