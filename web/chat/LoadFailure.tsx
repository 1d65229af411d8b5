import type { ReactNode } from "react";
import { friendlyError } from "@/shared/errors";
import { OfflineError } from "@/shared/service";
import { EmptyState } from "@/shared/ui";

interface LoadFailureProps {
  error: unknown;
  icon: ReactNode;
  /** Given when signing in would help: what it would open. */
  signInText?: string;
}

/** Stands in the place of a list that did not load. */
export function LoadFailure({ error, icon, signInText }: LoadFailureProps) {
  if (signInText) return <EmptyState icon={icon} title="Нужен вход" text={signInText} />;
  const title = error instanceof OfflineError ? "Нет связи" : "Не открылось";
  return <EmptyState icon={icon} title={title} text={friendlyError(error)} />;
}
