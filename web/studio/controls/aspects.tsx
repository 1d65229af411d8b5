import { Segmented } from "@/shared/ui";
import "./controls.css";

const GLYPH_SIDE = 13;
const GLYPH_LEAST_SIDE = 5;

/** A format as the value of the CSS property `aspect-ratio`. */
export const aspectLabel = (ratio = "") => (/^\d+:\d+$/.test(ratio) ? ratio.replace(":", " / ") : "1 / 1");

function AspectGlyph({ a }: { a: string }) {
  const [width, height] = a.split(":").map(Number);
  if (!width || !height) return null;
  const scaled = (side: number) => Math.max(GLYPH_LEAST_SIDE, (side * GLYPH_SIDE) / Math.max(width, height));
  return <i className="st-ar" style={{ width: scaled(width), height: scaled(height) }} />;
}

interface AspectPickerProps {
  aspects: readonly string[] | undefined;
  value: string | undefined;
  onChange: (aspect: string) => void;
}

/** Absent where there is nothing to choose from. */
export function AspectPicker({ aspects = [], value = "", onChange }: AspectPickerProps) {
  if (aspects.length < 2) return null;
  const items = aspects.map((aspect) => {
    const label = (
      <>
        <AspectGlyph a={aspect} />
        {aspect}
      </>
    );
    return [aspect, label, { title: `Формат ${aspect}`, text: aspect }] as const;
  });
  return <Segmented label="Формат" items={items} value={value} onChange={onChange} />;
}
