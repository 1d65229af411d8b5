import type { ReactNode } from "react";
import { IconTrash } from "@/shared/icons";
import { IconButton } from "@/shared/ui";
import { RowLines } from "../parts";

interface StoredRowProps {
  icon: ReactNode;
  title: string;
  about: string;
  onOpen: () => void;
  onDelete: () => void;
  /** The row's other buttons. */
  children: ReactNode;
}

/** A document or a set of requisites that the service keeps. */
export function StoredRow({ icon, title, about, onOpen, onDelete, children }: StoredRowProps) {
  return (
    <div className="card tl-row">
      <span className="icon-tile">{icon}</span>
      <button type="button" className="hstack grow" onClick={onOpen}>
        <RowLines title={title} about={about} />
      </button>
      {children}
      <IconButton label="Удалить" className="danger" onClick={onDelete}>
        <IconTrash />
      </IconButton>
    </div>
  );
}
