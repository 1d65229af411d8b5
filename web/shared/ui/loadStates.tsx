// How a screen shows what it loads from the service: the one way, for every screen.
//
//     <LoadView loaded={useLoad(fetchNotes)} isEmpty={(notes) => notes.length === 0} empty={<EmptyState … />}>
//       {(notes) => <NoteList notes={notes} />}
//     </LoadView>
import type { ReactNode } from "react";
import { friendlyError } from "@/shared/errors";
import { useAction } from "@/shared/hooks";
import { IconGlobe, IconLock, IconRefresh } from "@/shared/icons";
import { isUnauthorized, NO_CONNECTION_TEXT } from "@/shared/service";
import { Button } from "./buttons";
import { cx } from "./cx";
import { Spinner } from "./progress";
import { EmptyState } from "./view";

/** A spinner in the place of what comes; where the shape of it is known, `Placeholder` draws that instead. */
export function LoadingState({ children }: { children?: ReactNode }) {
  return (
    <div className="v-load" aria-busy>
      <Spinner size={18} />
      {children}
    </div>
  );
}

interface PlaceholderProps {
  /** Rows of a list, tiles of a grid, or lines of text. */
  shape?: "rows" | "tiles" | "lines";
  count?: number;
  className?: string;
}

/** Grey shapes of what is loading, so that the screen keeps its layout when it comes. */
export function Placeholder({ shape = "rows", count = 5, className }: PlaceholderProps) {
  return (
    <div className={cx("ph", `ph-${shape}`, className)} role="status" aria-busy aria-label="Загрузка">
      {Array.from({ length: count }, (_, index) => index + 1).map((shape) => (
        <i key={shape} />
      ))}
    </div>
  );
}

/** Loads again, spinning while it does. */
function RetryButton({ onRetry, size }: { onRetry: () => unknown; size?: "sm" }) {
  const [retry, retrying] = useAction(async () => {
    await onRetry();
  });
  return (
    <Button size={size} icon={<IconRefresh size={13} />} busy={retrying} onClick={() => void retry()}>
      Повторить
    </Button>
  );
}

const isNoConnection = (error: unknown) => friendlyError(error) === NO_CONNECTION_TEXT;

interface FailureStateProps {
  error: unknown;
  icon?: ReactNode;
  /** Given when signing in would help: what it would open. */
  signInText?: string;
  /** Loads again. */
  onRetry?: () => unknown;
  /** A screen's own heading and text for its failure, where it has them; the error's text by default. */
  title?: ReactNode;
  text?: ReactNode;
  /** Further ways on, beside the retry. */
  children?: ReactNode;
}

/**
 * Stands in the place of what did not load, which is never shown as empty. Only a refused session is told to sign in;
 * any other failure offers to load again.
 */
export function FailureState({ error, icon, signInText, onRetry, title, text, children }: FailureStateProps) {
  if (signInText) return <EmptyState icon={icon ?? <IconLock />} title="Нужен вход" text={signInText} />;
  const offline = isNoConnection(error);
  return (
    <div className="v-empty v-fail" role="alert">
      <div className="icon-tile st-empty-ic">{offline ? <IconGlobe /> : (icon ?? <IconRefresh />)}</div>
      <b>{title ?? (offline ? "Нет связи" : "Не открылось")}</b>
      <p>{text ?? friendlyError(error)}</p>
      {(onRetry || children) && (
        <div className="hstack">
          {onRetry && <RetryButton onRetry={onRetry} />}
          {children}
        </div>
      )}
    </div>
  );
}

interface StaleNoticeProps {
  error: unknown;
  onRetry?: () => unknown;
  className?: string;
}

/** Over what was shown before a refresh failed: it stays, and may be out of date. Nothing when there is no failure. */
export function StaleNotice({ error, onRetry, className }: StaleNoticeProps) {
  if (!error) return null;
  const reason = isNoConnection(error) ? "Нет связи" : "Не удалось обновить";
  return (
    <div className={cx("v-stale", className)} role="status">
      <span>{reason} - показано то, что было загружено раньше</span>
      {onRetry && <RetryButton size="sm" onRetry={onRetry} />}
    </div>
  );
}

interface LoadViewProps<Data> {
  /** What `useLoad` gives, or the same three from a store. */
  loaded: { data: Data | undefined; error: unknown; reload: () => unknown };
  /** True when the service answered that there is nothing: only then is `empty` shown. */
  isEmpty?: (data: Data) => boolean;
  empty?: ReactNode;
  /** In the shape of what comes; a spinner by default. */
  placeholder?: ReactNode;
  /** Of the failure state. */
  icon?: ReactNode;
  /** What signing in would open, told when the session is refused. */
  signInText?: string;
  /** A screen's own words for its failure; the error's friendly text by default. */
  failureText?: (error: unknown) => ReactNode;
  children: (data: Data) => ReactNode;
}

/**
 * The one way a screen shows what it loads: a placeholder until the first answer, a failure with a retry when there is
 * none, the empty state only when the service said so, and after a failed refresh what was shown, marked as old.
 */
export function LoadView<Data>({
  loaded,
  isEmpty,
  empty,
  placeholder,
  icon,
  signInText,
  failureText,
  children,
}: LoadViewProps<Data>) {
  const { data, error, reload } = loaded;
  if (data === undefined) {
    if (!error) return placeholder ?? <LoadingState />;
    const refused = signInText !== undefined && isUnauthorized(error);
    return (
      <FailureState
        error={error}
        icon={icon}
        signInText={refused ? signInText : undefined}
        text={failureText?.(error)}
        onRetry={reload}
      />
    );
  }
  return (
    <>
      <StaleNotice error={error} onRetry={reload} />
      {isEmpty?.(data) ? empty : children(data)}
    </>
  );
}
