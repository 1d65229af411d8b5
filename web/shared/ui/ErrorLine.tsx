import type { ErrorInfo } from "@/shared/errors";

/** A form's last failure; nothing when there is none. */
export function ErrorLine({ e }: { e: ErrorInfo | null | undefined }) {
  if (!e) return null;
  return (
    <p className="err vt-err" role="alert">
      {e.text}
    </p>
  );
}
