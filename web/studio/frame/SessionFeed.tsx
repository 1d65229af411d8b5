import type { ReactNode } from "react";
import { FailureState, LoadingState, StaleNotice } from "@/shared/ui";
import type { StudioState } from "../session/useStudio";
import { KIND_ICONS } from "./colours";

interface SessionFeedProps {
  st: StudioState;
  /** Shown only when the session has nothing: a new one, or one that the service gave empty. */
  intro: ReactNode;
  /** The generations. */
  children: ReactNode;
}

/**
 * The open session's generations, or what stands in their place: while it loads, the line that says so; when it did
 * not load, the failure and its retry, never the intro of an empty session.
 */
export function SessionFeed({ st, intro, children }: SessionFeedProps) {
  const KindIcon = KIND_ICONS[st.kind];
  if (st.gens.length > 0) {
    return (
      <>
        <StaleNotice error={st.loadError} onRetry={st.reloadSession} />
        {children}
      </>
    );
  }
  if (st.loadError) return <FailureState error={st.loadError} icon={<KindIcon />} onRetry={st.reloadSession} />;
  if (st.loading) return <LoadingState>Загружаем прошлую сессию…</LoadingState>;
  return intro;
}
