import type { ReactNode } from "react";
import { emit } from "@/shared/events";
import { useExternalStore } from "@/shared/hooks";
import { IconCode } from "@/shared/icons";
import { FailureState, Placeholder } from "@/shared/ui";
import type { Workspace } from "../workspace/Workspace";

/**
 * The files come from the chat's messages, so until the chat has loaded an empty list says nothing of the project:
 * its shape stands there while it loads, and a failure with a retry when it did not.
 */
export function ChatFiles({ workspace, children }: { workspace: Workspace; children: ReactNode }) {
  const { paths, chat } = useExternalStore(workspace.store);
  if (paths.length > 0 || chat.phase === "ready") return children;
  if (chat.phase === "loading") return <Placeholder className="ide-ph" count={6} />;
  return (
    <div className="ide-fail">
      <FailureState error={chat.loadError} icon={<IconCode />} onRetry={() => emit("code-reload", undefined)} />
    </div>
  );
}

/** Whether the project's files are known: loaded, or some there already. */
export function useKnowsFiles(workspace: Workspace): boolean {
  const { paths, chat } = useExternalStore(workspace.store);
  return paths.length > 0 || chat.phase === "ready";
}
