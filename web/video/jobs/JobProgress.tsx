import type { ReactNode } from "react";
import { ProgressBar } from "@/shared/ui";
import { dotted, remainingText } from "../kit";
import { progressText } from "./stages";
import type { Job } from "./types";

/** An empty bar would look as if nothing had started. */
const LEAST_PERCENT = 2;

interface JobProgressProps {
  job: Job;
  /** What is being done; "Останавливаю…" takes its place during a cancel. */
  title: string;
  header?: ReactNode;
  /** Between the bar and the cancel link. */
  children: ReactNode;
  footer?: ReactNode;
  busy: boolean;
  onCancel: () => void;
}

export function JobProgress({ job, title, header, children, footer, busy, onCancel }: JobProgressProps) {
  const isCancelling = job.status === "cancelling";
  const headline = isCancelling ? "Останавливаю…" : title;
  return (
    <section className="card vt-card vt-prog" aria-live="polite">
      {header}
      <div className="vt-up-h">
        <b>{headline}</b>
        <span>{dotted(progressText(job), remainingText(job.eta))}</span>
      </div>
      <ProgressBar className="vt-bar" label={headline} percent={Math.max(LEAST_PERCENT, job.progress ?? 0)} />
      {children}
      {!isCancelling && (
        <button type="button" className="vt-link" disabled={busy} onClick={onCancel}>
          Отменить и вернуть кредиты
        </button>
      )}
      {footer}
    </section>
  );
}
