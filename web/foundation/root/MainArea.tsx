import { type ComponentType, type Ref, useCallback } from "react";
import { cx, ErrorBoundary, StudioHeaderContext, SubNavContext, SubTabs } from "@/shared/ui";
import { groupOfView, labelOfView, RAIL_SUBSECTIONS, subsectionOfView } from "../rail/sections";
import { appCommand } from "../router/commands";
import type { Navigation } from "../router/navigation";
import { type ViewKind, type ViewState, viewKey } from "../router/views";
import { SCREENS, type ScreenProps } from "./screens";

function Screen<Kind extends ViewKind>(props: ScreenProps<Kind>) {
  const Mounted: ComponentType<ScreenProps<Kind>> = SCREENS[props.view.kind];
  return <Mounted {...props} />;
}

interface MainAreaProps {
  view: ViewState;
  instance: number;
  nav: Navigation;
  ref: Ref<HTMLElement>;
}

/** The region of the screen on show, named after its view, which takes the focus that went down with the screen before. */
export function MainArea({ view, instance, nav, ref }: MainAreaProps) {
  const onCreated = useCallback((chatId: string) => nav.created(instance, chatId), [nav, instance]);
  const onSession = useCallback((chatId: string | null) => nav.sessionShown(instance, chatId), [nav, instance]);
  const group = groupOfView(view.kind);
  const subsections = RAIL_SUBSECTIONS[group];
  const TabsContext = group === "studio" ? StudioHeaderContext : SubNavContext;
  const tabs = subsections && (
    <SubTabs {...subsections} current={subsectionOfView(view)} onPick={(id) => appCommand(nav, id)} />
  );

  return (
    <main
      ref={ref}
      className={cx("main", group === "code" && "main-code")}
      tabIndex={-1}
      aria-label={labelOfView(view)}
    >
      <TabsContext value={tabs ?? null}>
        <ErrorBoundary key={viewKey(view)} scope={view.kind}>
          <Screen view={view} nav={nav} onCreated={onCreated} onSession={onSession} />
        </ErrorBoundary>
      </TabsContext>
    </main>
  );
}
