import { type MouseEvent, type ReactNode, useRef } from "react";
import { createPortal } from "react-dom";
import { useEscape, useFocusTrap } from "@/shared/hooks";
import { IconClose } from "@/shared/icons";
import { IconButton } from "./buttons";
import { cx } from "./cx";

interface ModalProps {
  /** The dialog's name for assistive technology. */
  label: string;
  /** With a title the dialog gets a header, a close button and a padded, scrolling body. Without one it is bare. */
  title?: ReactNode;
  /** Buttons that stay in view under the body. */
  footer?: ReactNode;
  onClose: () => void;
  /** Nothing closes the dialog meanwhile. */
  busy?: boolean;
  className?: string;
  backdropClassName?: string;
  children: ReactNode;
}

/** A dialog over the whole window, 520 pixels wide unless its class says otherwise. Escape and the backdrop close it. */
export function Modal({ label, title, footer, onClose, busy, className, backdropClassName, children }: ModalProps) {
  const close = () => {
    if (!busy) onClose();
  };
  const dialog = useRef<HTMLDivElement>(null);
  useEscape(close);
  useFocusTrap(dialog);

  const closeOnBackdrop = (event: MouseEvent) => {
    if (event.target !== event.currentTarget) return;
    // The press would take the focus that goes back to the opener.
    event.preventDefault();
    close();
  };

  return createPortal(
    // biome-ignore lint/a11y/noStaticElementInteractions: the keyboard closes the dialog with Escape
    <div className={cx("modal-bg", backdropClassName)} onMouseDown={closeOnBackdrop}>
      <div ref={dialog} className={cx("modal", className)} role="dialog" aria-modal aria-label={label} tabIndex={-1}>
        {title ? (
          <>
            <header className="modal-head">
              <h2>{title}</h2>
              <IconButton label="Закрыть" disabled={busy} onClick={onClose}>
                <IconClose />
              </IconButton>
            </header>
            <div className="modal-body">{children}</div>
          </>
        ) : (
          children
        )}
        {footer && <footer className="modal-foot">{footer}</footer>}
      </div>
    </div>,
    document.body,
  );
}
