// The parts of a standard screen:
//
//     <section className="view">
//       <ViewHeader title="Заметки">{actions}</ViewHeader>
//       <ViewBody>{notes ? list : <LoadingState />}</ViewBody>
//     </section>
import { type ComponentProps, type ReactNode, useContext } from "react";
import { friendlyError } from "@/shared/errors";
import { cx } from "./cx";
import { SubNavContext } from "./SubTabs";

interface ViewHeaderProps {
  title: ReactNode;
  sub?: ReactNode;
  /** A page inside a sub-section shows its own title instead of the section's tabs. */
  nested?: boolean;
  children?: ReactNode;
}

export function ViewHeader({ title, sub, nested, children }: ViewHeaderProps) {
  const subNav = useContext(SubNavContext);
  return (
    <header className="bar" data-drag-region>
      {(!nested && subNav) || (
        <div className="v-title" data-drag-region>
          <b>{title}</b>
          {sub && <small>{sub}</small>}
        </div>
      )}
      <div className="bar-sp" data-drag-region />
      {children}
    </header>
  );
}

interface ViewBodyProps extends ComponentProps<"div"> {
  /** The column is 1080 pixels wide at most; "narrow" (780) suits forms and reading. */
  width?: "narrow" | "full";
}

/** Scrolls a centred column. `className` dresses the column; `ref` and the rest go to the box that scrolls. */
export function ViewBody({ width, className, children, ...rest }: ViewBodyProps) {
  return (
    <div className="v-scroll" {...rest}>
      <div className={cx("v-body", width, className)}>{children}</div>
    </div>
  );
}

interface EmptyStateProps {
  icon: ReactNode;
  title: ReactNode;
  text?: ReactNode;
  children?: ReactNode;
}

export function EmptyState({ icon, title, text, children }: EmptyStateProps) {
  return (
    <div className="v-empty">
      <div className="icon-tile st-empty-ic">{icon}</div>
      <b>{title}</b>
      {text && <p>{text}</p>}
      {children && <div className="hstack">{children}</div>}
    </div>
  );
}

/** A text or a thrown value in red; nothing when there is none. */
export function ErrorText({ error, className }: { error: unknown; className?: string }) {
  if (!error) return null;
  return (
    <p className={cx("err", className)} role="alert">
      {friendlyError(error)}
    </p>
  );
}
