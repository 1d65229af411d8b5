import { type CSSProperties, type ReactNode, useRef } from "react";
import type { VideoTab } from "@/shared/navigation";
import { StudioHeaderContext, ViewBody } from "@/shared/ui";
import { type StudioProps, StudioToolByKind } from "@/studio";
import { BrandStyleView } from "../brand";
import { ClipsView } from "../clips/ClipsView";
import { VideoStudio } from "../create/VideoStudio";
import { DirectorView } from "../director/DirectorView";
import { DubView } from "../dub/DubView";
import { VideoFeed } from "../library/VideoFeed";
import { SeriesList } from "../series/SeriesList";
import { VideoTabs } from "./VideoTabs";
import "./section.css";

const VIDEO_ACCENT = "#F0612E";

interface VideoSectionProps extends StudioProps {
  tab: VideoTab;
  /** A saved hero for the director. */
  hero?: string;
  /** A job for the tab's tool to open. */
  job?: string;
  /** `id` is a studio session for the tab "create", and a job for a tool's tab. */
  onTab: (tab: VideoTab, id?: string) => void;
}

/** The root builds the section anew for every tab and job, so it keeps no state of its own. */
export function VideoSection({ tab, job, hero, chatId, seed, onTab, onGo, onSession }: VideoSectionProps) {
  const scroller = useRef<HTMLDivElement>(null);
  const tabs = <VideoTabs current={tab} onPick={onTab} />;

  if (tab === "create") {
    return (
      <StudioHeaderContext value={tabs}>
        <StudioToolByKind
          kind="video"
          VideoTool={VideoStudio}
          chatId={chatId}
          seed={seed}
          onGo={onGo}
          onSession={onSession}
        />
      </StudioHeaderContext>
    );
  }

  const tool = { jobId: job, onScrollTop: () => scroller.current?.scrollTo({ top: 0, behavior: "smooth" }) };
  const screens: Record<typeof tab, ReactNode> = {
    my: <VideoFeed onCreate={() => onTab("create")} onOpenChat={(id) => onTab("create", id)} onOpenTool={onTab} />,
    director: <DirectorView {...tool} heroId={job ? undefined : hero} />,
    series: <SeriesList onOpenJob={(id) => onTab("director", id)} />,
    clips: <ClipsView {...tool} />,
    dub: <DubView {...tool} />,
    brand: <BrandStyleView />,
  };

  return (
    <section className="view" style={{ "--h": VIDEO_ACCENT } as CSSProperties}>
      <header className="bar vh-bar" data-drag-region>
        {tabs}
        <div className="bar-sp" data-drag-region />
      </header>
      <ViewBody ref={scroller} className="vh-body">
        {screens[tab]}
      </ViewBody>
    </section>
  );
}
