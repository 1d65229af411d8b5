import { lazy } from "react";
import type { Mount } from "./types";

const VideoSection = lazy(async () => ({ default: (await import("@/video")).VideoSection }));

export const mount: Mount = {
  screens: {
    video: ({ view, nav }) => (
      <VideoSection
        tab={view.tab}
        chatId={view.id}
        seed={view.seed}
        hero={view.hero}
        job={view.job}
        onTab={(tab, id) => (id && tab !== "create" ? nav.openVideoTool(tab, id) : nav.switchVideoTab(tab, id))}
        onGo={nav.openStudio}
      />
    ),
  },
};
