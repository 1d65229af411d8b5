import { Suspense, useDeferredValue, useRef } from "react";
import { ChatHistorySidebar } from "@/chat";
import { COMMAND_KEY } from "@/shared/env";
import { IconEdit, IconSidebar } from "@/shared/icons";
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

function HistoryColumn({ current, nav }: { current: string | null; nav: Navigation }) {
  return (
    <aside className="side hist" aria-label="История чатов">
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

export function Workspace({ route, nav }: { route: Route; nav: Navigation }) {
  // The old screen stays up for the moment that a section's script takes to load, so nothing flashes in between.
  const { view, instance, historyHidden } = useDeferredValue(route);
  const area = useRef<HTMLElement>(null);
  useFocusOnArrival(area, instance);
  const group = groupOfView(view.kind);
  const chatLayout = historyHidden ? "hist-hidden" : "with-hist";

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
        {view.kind === "chat" &&
          (historyHidden ? <HistoryButtons nav={nav} /> : <HistoryColumn current={view.id} nav={nav} />)}
        <MainArea key={group} ref={area} view={view} instance={instance} nav={nav} />
        <ShownMark />
      </Suspense>
    </div>
  );
}
