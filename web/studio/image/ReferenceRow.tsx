import type { Attachment } from "@/shared/service";
import { Thumbnail } from "../controls/attachments";
import { MAX_REFERENCES } from "./form";

interface ReferenceRowProps {
  pictures: readonly Attachment[];
  onChange: (pictures: Attachment[]) => void;
}

export function ReferenceRow({ pictures, onChange }: ReferenceRowProps) {
  if (pictures.length === 0) return null;
  return (
    <div className="hstack wrap st-refs">
      {pictures.map(({ url }, index) => (
        <Thumbnail
          // biome-ignore lint/suspicious/noArrayIndexKey: one picture can be attached twice
          key={index}
          url={url}
          alt={`Референс ${index + 1}`}
          onRemove={() => onChange(pictures.filter((picture) => picture.url !== url))}
        />
      ))}
      <small className="muted">
        Референсы: {pictures.length} из {MAX_REFERENCES} - модель возьмёт из них лицо, предмет или стиль
      </small>
    </div>
  );
}
