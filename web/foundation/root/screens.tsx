// Where the features meet the root: each entry turns the root's navigation into the props of one screen.
import { type ComponentType, lazy } from "react";
import { ArenaView, AssistantsView, ChatView, NotesView, TasksView, TemplatesView, TranscribeView } from "@/chat";
import { CodespaceShell, ProjectsView } from "@/code";
import { DocBuilder, HomeworkSolver, SlidesTool } from "@/documents";
import { VIDEO_TABS } from "@/shared/navigation";
import { SitesView } from "@/sites";
import type { Navigation } from "../router/navigation";
import type { ViewKind, ViewState } from "../router/views";

export interface ScreenProps<Kind extends ViewKind> {
  view: ViewState<Kind>;
  nav: Navigation;
  /** For chat, code and sites: the service has given this screen's new chat its id. */
  onCreated: (chatId: string) => void;
  /** For a studio: the session that it shows now. */
  onSession: (chatId: string | null) => void;
}

export type Screens = { [Kind in ViewKind]: ComponentType<ScreenProps<Kind>> };

// The other features export their heavy screens ready to load on first use. These two share much, and load whole.
const VideoSection = lazy(async () => ({ default: (await import("@/video")).VideoSection }));
const StudioToolByKind = lazy(async () => ({ default: (await import("@/studio")).StudioToolByKind }));
const ReleaseChainTool = lazy(async () => ({ default: (await import("@/studio")).ReleaseChainTool }));
const MediaLibraryView = lazy(async () => ({ default: (await import("@/studio")).MediaLibraryView }));
const HeroesScreen = lazy(async () => {
  const { HeroesView, heroImageSeed } = await import("@/studio");
  return {
    default: ({ view, nav }: ScreenProps<"heroes">) => (
      <HeroesView
        seed={view.seed}
        onImage={(hero) => nav.openStudio("image", heroImageSeed(hero))}
        onVideo={(hero) => nav.openDirector(hero.id)}
      />
    ),
  };
});

/** The root keys a screen by its view, guards it and gives it the section's tabs through context. */
export const SCREENS: Screens = {
  chat: ({ view, nav, onCreated }) => (
    <ChatView
      chatId={view.id}
      seed={view.seed}
      onCreated={onCreated}
      onOpen={nav.openChat}
      onVoice={() => nav.open("voice")}
    />
  ),
  studio: ({ view, nav, onSession }) => (
    <StudioToolByKind kind={view.media} chatId={view.id} seed={view.seed} onGo={nav.openStudio} onSession={onSession} />
  ),
  video: ({ view, nav, onSession }) => (
    <VideoSection
      tab={view.tab}
      chatId={view.id}
      seed={view.seed}
      hero={view.hero}
      job={view.job}
      onTab={(tab, id) => (id && tab !== "create" ? nav.openVideoTool(tab, id) : nav.switchVideoTab(tab, id))}
      onGo={nav.openStudio}
      onSession={onSession}
    />
  ),
  sites: ({ view, nav, onCreated }) => (
    <SitesView
      chatId={view.id}
      start={view.q}
      inst={view.k}
      onOpen={nav.openSite}
      onNew={nav.newSite}
      onCreated={onCreated}
    />
  ),
  code: ({ view, nav, onCreated }) => (
    <CodespaceShell
      chatId={view.id}
      onCreated={onCreated}
      onOpen={nav.openChat}
      onNew={nav.newCodeChat}
      onExit={nav.exitCode}
    />
  ),
  heroes: HeroesScreen,
  media: ({ nav }) => (
    <MediaLibraryView
      onOpen={nav.openChat}
      onAsk={(picture) => nav.newChat({ atts: [picture] })}
      onStudio={nav.openStudio}
      onTool={(tab, job) => nav.openVideoTool(VIDEO_TABS.find((id) => id === tab) ?? "create", job ?? undefined)}
    />
  ),

  projects: ({ nav }) => <ProjectsView onNewChat={nav.newChat} onOpenChat={nav.openChat} />,
  notes: ({ nav }) => <NotesView onOpen={nav.openChat} />,
  tasks: ({ nav }) => <TasksView onOpen={nav.openChat} />,

  assistants: ({ nav }) => <AssistantsView onStart={nav.newChat} />,
  library: ({ nav }) => <TemplatesView onStart={nav.newChat} onAssistants={() => nav.show({ kind: "assistants" })} />,
  transcribe: ({ nav }) => <TranscribeView onOpen={nav.openChat} />,
  solve: () => <HomeworkSolver />,
  docs: () => <DocBuilder />,
  arena: () => <ArenaView />,
  slides: () => <SlidesTool />,
  track: ({ nav }) => <ReleaseChainTool onOpen={nav.openChat} />,
};
