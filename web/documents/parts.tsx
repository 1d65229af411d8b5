import type { ReactNode } from "react";
import { IconSparkle } from "@/shared/icons";
import { Button, ErrorText } from "@/shared/ui";
import "./tools.css";

/** A field's label with a remark in small type. */
export function RemarkedLabel({ remark = "необязательно", children }: { remark?: string; children: ReactNode }) {
  return (
    <>
      {children} <small className="tl-remark">{remark}</small>
    </>
  );
}

interface SubmitRowProps {
  label: string;
  /** Takes the label's place while this form's request runs. */
  progress: string | false | undefined;
  disabled?: boolean;
  error: string;
  note: string;
  onSubmit: () => void;
}

/** The end of a tool's form: why the last try failed, the main button, and what pressing it costs. */
export function SubmitRow({ label, progress, disabled, error, note, onSubmit }: SubmitRowProps) {
  return (
    <>
      <ErrorText className="tl-err" error={error} />
      <div className="tl-submit">
        <Button
          variant="primary"
          icon={<IconSparkle size={14} />}
          busy={Boolean(progress)}
          disabled={disabled}
          onClick={onSubmit}
        >
          {progress || label}
        </Button>
        <small className="muted">{note}</small>
      </div>
    </>
  );
}

export function ResultHeader({ title, about, children }: { title: string; about: string; children?: ReactNode }) {
  return (
    <header className="tl-head">
      <div className="tl-lines selectable">
        <b>{title}</b>
        <small>{about}</small>
      </div>
      {children && <div className="hstack wrap">{children}</div>}
    </header>
  );
}

/** The two lines of a row in a list, each cut to fit. */
export function RowLines({ title, about }: { title: string; about: string }) {
  return (
    <span className="tl-lines">
      <b className="ellipsis">{title}</b>
      <small className="ellipsis">{about}</small>
    </span>
  );
}
