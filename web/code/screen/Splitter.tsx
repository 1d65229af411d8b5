import { type GripOptions, useGrip } from "@/shared/hooks";
import { cx } from "@/shared/ui";

interface Props extends Pick<GripOptions, "edge" | "measure"> {
  className: string;
  label: string;
  title: string;
  /** A double click asks for the default size with null. */
  onResize: (size: number | null) => void;
}

export function Splitter({ className, label, title, ...grip }: Props) {
  const { dragging, onPointerDown } = useGrip(grip);
  return (
    <hr
      className={cx("ide-split", className, dragging && "on")}
      aria-label={label}
      aria-orientation={grip.edge === "top" ? "horizontal" : "vertical"}
      title={title}
      onPointerDown={onPointerDown}
      onDoubleClick={() => grip.onResize(null)}
    />
  );
}
