import { cx } from "./cx";

export function Spinner({ size }: { size?: number }) {
  return <span className="spin" style={{ width: size, height: size }} aria-hidden="true" />;
}

interface ProgressBarProps {
  /** 0 to 100; null while it is not known. */
  percent: number | null;
  label: string;
  className?: string;
}

export function ProgressBar({ percent, label, className }: ProgressBarProps) {
  const shown = percent === null ? undefined : Math.round(Math.min(100, Math.max(0, percent)));
  return (
    <div className={cx("progress", className)} role="progressbar" aria-label={label} aria-valuenow={shown}>
      <i style={shown === undefined ? undefined : { width: `${shown}%` }} />
    </div>
  );
}
