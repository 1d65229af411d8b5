import type { ReactNode } from "react";
import { cx } from "@/shared/ui";

interface CastEntryProps {
  picture: ReactNode;
  name: string;
  details?: string;
  checked: boolean;
  disabled?: boolean;
  onToggle?: () => void;
  /** An action at the entry's end. */
  children?: ReactNode;
}

export function CastEntry({ picture, name, details, checked, disabled, onToggle, children }: CastEntryProps) {
  return (
    <li className={cx("card vt-cast-entry", checked && "on")}>
      <label>
        <input type="checkbox" checked={checked} disabled={disabled} onChange={() => onToggle?.()} />
        <span className="icon-tile vt-cast-picture">{picture}</span>
        <span className="vt-cast-text">
          <b className="ellipsis">{name}</b>
          {details && (
            <small className="muted ellipsis" title={details}>
              {details}
            </small>
          )}
        </span>
      </label>
      {children}
    </li>
  );
}
