import { IconVideo } from "@/shared/icons";
import { FailureState, LoadingState } from "@/shared/ui";

interface AwaitedJobProps {
  awaited: { id: string; error: unknown };
  onRetry: (id: string) => unknown;
}

/** The job that a screen was opened for, while it comes or after it did not: never the empty form in its place. */
export function AwaitedJob({ awaited: { id, error }, onRetry }: AwaitedJobProps) {
  // In a box of its own, so that it keeps its height above the history.
  return (
    <div>
      {error ? <FailureState error={error} icon={<IconVideo />} onRetry={() => onRetry(id)} /> : <LoadingState />}
    </div>
  );
}
