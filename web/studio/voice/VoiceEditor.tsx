import type { ReactNode } from "react";
import type { ModelRecord } from "@/shared/catalog";
import { formatCount, pluralRu } from "@/shared/text";
import { cx, TextArea } from "@/shared/ui";
import { charLimit } from "./form";

interface VoiceEditorProps {
  model: ModelRecord;
  text: string;
  onChange: (text: string) => void;
  /** The go button. */
  children: ReactNode;
}

export function VoiceEditor({ model, text, onChange, children }: VoiceEditorProps) {
  const limit = charLimit(model);
  return (
    <div className="card vo-editor">
      <TextArea
        className="bare-input"
        autoFocus
        rows={5}
        aria-label="Текст для озвучки"
        placeholder={model.media?.skin?.placeholder || "Текст, который нужно озвучить"}
        value={text}
        onChange={onChange}
      />
      <footer>
        <div className={cx("vo-length", text.length > limit && "over")}>
          <span>
            <b>{formatCount(text.length)}</b> / {formatCount(limit)} {pluralRu(limit, "символ", "символа", "символов")}
          </span>
          <div className="vo-meter">
            <i style={{ width: `${Math.min(100, (text.length / limit) * 100)}%` }} />
          </div>
        </div>
        {children}
      </footer>
    </div>
  );
}
