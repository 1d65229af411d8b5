import { Suspense, useEffect, useState } from "react";
import { UpdateBanner } from "@/settings";
import { type AppAction, setWorkProgress } from "@/shared/desktop";
import { useDomEvent, useExternalStore, useNativeEvent, useWindowEvent } from "@/shared/hooks";
import type { User } from "@/shared/service";
import { refreshMe, resetStore, startPendingPoller, takeDrafts, useStore } from "@/shared/store";
import { WindowFrame } from "@/shared/ui";
import { usePendingCount } from "../rail/usePendingCount";
import { appCommand, runAppAction } from "../router/commands";
import { handleKey } from "../router/keys";
import { createNavigation, type Navigation } from "../router/navigation";
import { SignInScreen } from "../sign-in";
import { Overlays } from "./Overlays";
import { enterAccount } from "./session";
import { useWindowStart } from "./useWindowStart";
import { WindowWidgets } from "./WindowWidgets";
import { Workspace } from "./Workspace";

function useCommandSources(nav: Navigation) {
  useDomEvent("keydown", (event) => handleKey(nav, event));
  useNativeEvent<AppAction>("app-action", (action) => runAppAction(nav, action));
  useWindowEvent("qorn:cmd", ({ id, seed }) => (id === "heroes" ? nav.openHeroes(seed) : appCommand(nav, id)));

  const onSessionEnded = ({ expired }: { expired: boolean }) => nav.sessionEnded(expired);
  useNativeEvent("session-ended", onSessionEnded);
  useWindowEvent("session-ended", onSessionEnded);
}

/** Follows the running generations of all windows and counts them on the application's icon. */
function PendingWork() {
  const count = usePendingCount();
  useEffect(() => void setWorkProgress(count), [count]);
  useEffect(() => {
    startPendingPoller();
    return () => void setWorkProgress(0);
  }, []);
  return null;
}

export function MainRoot({ restored }: { restored: Promise<boolean> }) {
  const [nav] = useState(createNavigation);
  const route = useExternalStore(nav.route);
  const authed = useStore((store) => store.authed);

  useWindowStart(restored, resetStore);
  useCommandSources(nav);
  useDomEvent("focus", refreshMe, { enabled: authed === true });

  function onSignedIn(user: User | undefined) {
    const unsent = takeDrafts(user);
    nav.sessionStarted(
      unsent ? { prefill: unsent.text, atts: unsent.attachments, private: unsent.private } : undefined,
    );
    enterAccount();
  }

  return (
    <>
      <WindowFrame>
        {authed === null && <div className="boot" data-drag-region />}
        {authed === false && <SignInScreen note={route.note} onDone={onSignedIn} />}
        {authed && <Workspace route={route} nav={nav} />}
      </WindowFrame>
      <Suspense>{authed && <Overlays open={route.overlays} nav={nav} />}</Suspense>
      <Suspense>{authed !== null && <UpdateBanner key={String(authed)} />}</Suspense>
      <WindowWidgets />
      <PendingWork />
    </>
  );
}
