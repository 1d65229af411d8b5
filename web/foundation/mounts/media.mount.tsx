import { lazy } from "react";
import { VIDEO_TABS } from "@/shared/navigation";
import type { Mount } from "./types";

const MediaLibraryView = lazy(async () => ({ default: (await import("@/studio")).MediaLibraryView }));

export const mount: Mount = {
  screens: {
    media: ({ nav }) => (
      <MediaLibraryView
        onOpen={nav.openChat}
        onAsk={(picture) => nav.newChat({ atts: [picture] })}
        onStudio={nav.openStudio}
        onTool={(tab, job) => nav.openVideoTool(VIDEO_TABS.find((id) => id === tab) ?? "create", job ?? undefined)}
      />
    ),
  },
};
