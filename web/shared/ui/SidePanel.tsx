import { type ComponentProps, type CSSProperties, type ReactNode, useRef, useState } from "react";
import { useGrip, useStoredState } from "@/shared/hooks";
import { useMarksSidePanel } from "@/shared/layout";
import { cx } from "./cx";
import "./sidePanel.css";

const LEAST_DRAGGED = 360;
const UNKNOWN_WIDTH = 600;

const readWidth = (stored: string | null) => (Number(stored) > 300 ? Number(stored) : null);

/** A main column, and room at its right for one `SidePanel`. It has the class `open` while there is one. */
export function SideLayout({ panel, children }: { panel: ReactNode; children: ReactNode }) {
  useMarksSidePanel(Boolean(panel));
  return (
    <div className={cx("rs-layout", Boolean(panel) && "open")}>
      {children}
      {panel}
    </div>
  );
}

interface SidePanelProps extends Omit<ComponentProps<"aside">, "ref"> {
  label: string;
  /** Where local storage keeps the width that the user has dragged it to. */
  widthKey: string;
  /** The pixels that are always left to the main column. */
  leave: number;
  /** Covers the main column. */
  full: boolean;
}

/** The frame of a panel: its width, its grip, and how it gives way in a narrow window. */
export function SidePanel({ label, widthKey, leave, full, className, children, ...rest }: SidePanelProps) {
  const panel = useRef<HTMLElement>(null);
  const [stored, store] = useStoredState(widthKey, readWidth);
  const [width, setWidth] = useState(stored);
  const grip = useGrip({
    edge: "left",
    measure: () => ({
      size: panel.current?.offsetWidth || UNKNOWN_WIDTH,
      min: LEAST_DRAGGED,
      max: (panel.current?.parentElement?.offsetWidth || window.innerWidth) - leave,
    }),
    onResize: setWidth,
    onDone: store,
  });
  const sizes = { "--rs-width": width ? `${width}px` : undefined, "--rs-leave": `${leave}px` } as CSSProperties;

  return (
    <aside ref={panel} className={cx("rs-panel", full && "full", className)} style={sizes} aria-label={label} {...rest}>
      {!full && <div className="rs-grip" title="Потяните, чтобы изменить ширину" onPointerDown={grip.onPointerDown} />}
      {children}
    </aside>
  );
}
