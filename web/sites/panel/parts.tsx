// What the side panels are made of.
import type { ReactNode } from "react";
import { IconSparkle } from "@/shared/icons";
import { Button, cx } from "@/shared/ui";
import "../sites.css";
import "./panel.css";

interface SectionProps {
  title?: ReactNode;
  /** A number or an icon, shown in a circle before the title. */
  mark?: ReactNode;
  /** Follows the title on its line. */
  aside?: ReactNode;
  className?: string;
  children: ReactNode;
}

export function Section({ title, mark, aside, className, children }: SectionProps) {
  return (
    <section className={cx("sp-sec", className)}>
      {title && (
        <header>
          {mark && <i>{mark}</i>}
          <h4>{title}</h4>
          {aside}
        </header>
      )}
      {children}
    </section>
  );
}

export function Note({ className, children }: { className?: string; children: ReactNode }) {
  return <p className={cx("sp-note", className)}>{children}</p>;
}

/** Offers a step that the site still lacks. */
export function Hint({ title, text, children }: { title: string; text: string; children: ReactNode }) {
  return (
    <div className="sbp-hint">
      <b>{title}</b>
      <Note>{text}</Note>
      {children}
    </div>
  );
}

interface AskButtonProps {
  variant?: "lime" | "ghost";
  disabled: boolean;
  onClick: () => void;
  children: ReactNode;
}

/** Hands a step of a hint to the model, which does it in the site's chat. */
export function AskButton({ variant = "ghost", disabled, onClick, children }: AskButtonProps) {
  return (
    <Button variant={variant} size="sm" icon={<IconSparkle size={14} />} disabled={disabled} onClick={onClick}>
      {children}
    </Button>
  );
}
