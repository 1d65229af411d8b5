import { Suspense, useDeferredValue, useEffect, useRef } from "react";
import { ChatHistorySidebar } from "@/chat";
import { COMMAND_KEY } from "@/shared/env";
import { useEscape } from "@/shared/hooks";
import { IconEdit, IconSidebar } from "@/shared/icons";
import { historyLiesOver, useSidePanelShown, useWindowWidth } from "@/shared/layout";
import { cx, IconButton } from "@/shared/ui";
import { NavRail } from "../rail/NavRail";
import { groupOfView } from "../rail/sections";
import { appCommand, goToGroup } from "../router/commands";
import type { Navigation } from "../router/navigation";
import type { Route } from "../router/route";
import { MainArea } from "./MainArea";
import { ShownMark } from "./ShownMark";
import { useFocusOnArrival } from "./useFocusOnArrival";

function HistoryButtons({ nav }: { nav: Navigation }) {
  return (
    <div className="side-reveal">
      <IconButton label={`Показать историю · ${COMMAND_KEY}\\`} onClick={nav.toggleHistory}>
        <IconSidebar size={17} />
      </IconButton>
      <IconButton label={`Новый чат · ${COMMAND_KEY}N`} onClick={() => nav.newChat()}>
        <IconEdit size={17} />
      </IconButton>
    </div>
  );
}

function HistoryColumn({ current, nav, over }: { current: string | null; nav: Navigation; over?: boolean }) {
  return (
    <aside className={cx("side hist", over && "over overlay")} aria-label="История чатов">
      <ChatHistorySidebar
        current={current}
        onOpen={nav.openChat}
        onNew={() => nav.newChat()}
        onCommand={(id) => appCommand(nav, id)}
        onSearch={() => nav.open("palette")}
      />
    </aside>
  );
}

/** The chat's history: a column beside it, or, where that would leave the chat too narrow, a layer over it. */
function History({ route, nav }: { route: Route; nav: Navigation }) {
  const { view, narrow, historyOver, historyHidden } = route;
  useEscape(nav.toggleHistory, narrow && historyOver);
  const current = view.kind === "chat" ? view.id : null;
  if (!narrow) return historyHidden ? <HistoryButtons nav={nav} /> : <HistoryColumn current={current} nav={nav} />;
  return (
    <>
      <HistoryButtons nav={nav} />
      {historyOver && (
        <>
          <button
            type="button"
            className="hist-scrim"
            aria-label="Скрыть историю"
            tabIndex={-1}
            onClick={nav.toggleHistory}
          />
          <HistoryColumn current={current} nav={nav} over />
        </>
      )}
    </>
  );
}

export function Workspace({ route: asked, nav }: { route: Route; nav: Navigation }) {
  // The old screen stays up for the moment that a section's script takes to load, so nothing flashes in between.
  const deferred = useDeferredValue(asked);
  const narrow = historyLiesOver(useWindowWidth(), useSidePanelShown());
  useEffect(() => nav.setNarrow(narrow), [nav, narrow]);
  // The width is read here too, so that the first frame after a resize is already laid out for it.
  const route = deferred.narrow === narrow ? deferred : { ...deferred, narrow, historyOver: false };
  const { view, instance } = route;
  const area = useRef<HTMLElement>(null);
  useFocusOnArrival(area, instance);
  const group = groupOfView(view.kind);
  const chatLayout = route.narrow || route.historyHidden ? "hist-hidden" : "with-hist";

  return (
    <div className={cx("shell rl", group === "code" && "side-hidden code-full", group === "chat" && chatLayout)}>
      {group !== "code" && (
        <NavRail
          group={group}
          onGo={(target) => goToGroup(nav, target)}
          onSettings={() => nav.open("settings")}
          onVoice={() => nav.open("voice")}
        />
      )}
      <Suspense fallback={<main className="main" />}>
        {view.kind === "chat" && <History route={route} nav={nav} />}
        <MainArea key={group} ref={area} view={view} instance={instance} nav={nav} />
        <ShownMark />
      </Suspense>
    </div>
  );
}
