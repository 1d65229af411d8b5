import type { ReactNode } from "react";
import { IconClose } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import "./controls.css";

interface DropButtonProps {
  icon: ReactNode;
  title: string;
  note?: string;
  onClick: () => void;
}

/** The empty place for a file, which opens the picker. */
export function DropButton({ icon, title, note, onClick }: DropButtonProps) {
  return (
    <button type="button" className="st-drop" onClick={onClick}>
      {icon}
      <b>{title}</b>
      {note && <small className="muted">{note}</small>}
    </button>
  );
}

interface ThumbnailProps {
  url: string;
  alt: string;
  disabled?: boolean;
  onRemove: () => void;
}

/** An attached picture with the button that removes it. */
export function Thumbnail({ url, alt, disabled, onRemove }: ThumbnailProps) {
  return (
    <span className="st-thumb">
      <img src={mediaUrl(url)} alt={alt} draggable={false} />
      <button type="button" title="Убрать" aria-label="Убрать" disabled={disabled} onClick={onRemove}>
        <IconClose size={11} />
      </button>
    </span>
  );
}
