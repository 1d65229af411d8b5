import { lazy } from "react";
import type { Mount } from "./types";

const StudioToolByKind = lazy(async () => ({ default: (await import("@/studio")).StudioToolByKind }));

export const mount: Mount = {
  screens: {
    studio: ({ view, nav }) => (
      <StudioToolByKind kind={view.media} chatId={view.id} seed={view.seed} onGo={nav.openStudio} />
    ),
  },
};
