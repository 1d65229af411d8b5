import { useState } from "react";
import { IconChevronRight } from "@/shared/icons";
import { Checkbox } from "@/shared/ui";
import { BrandStyleEditor } from "./BrandStyleEditor";
import type { PreviewFrame } from "./types";

interface BrandBlockProps extends PreviewFrame {
  /** Whether it starts unfolded. */
  open?: boolean;
  summary: string;
  checkLabel: string;
  checked: boolean;
  onChange: (checked: boolean) => void;
}

/** The editor inside a job's form, with the switch for that one job. Folded, it asks nothing of the service. */
export function BrandBlock({ open = false, summary, checkLabel, checked, onChange, ...frame }: BrandBlockProps) {
  const [isOpen, setOpen] = useState(open);
  return (
    <details className="vt-brand-block" open={isOpen} onToggle={(event) => setOpen(event.currentTarget.open)}>
      <summary>
        <IconChevronRight size={14} />
        <b>Фирменный стиль</b>
        <span className="muted ellipsis">{summary}</span>
      </summary>
      {isOpen && (
        <div className="vstack">
          <Checkbox checked={checked} onChange={onChange}>
            {checkLabel}
          </Checkbox>
          <BrandStyleEditor {...frame} />
        </div>
      )}
    </details>
  );
}
