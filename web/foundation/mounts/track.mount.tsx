import { lazy } from "react";
import type { Mount } from "./types";

const ReleaseChainTool = lazy(async () => ({ default: (await import("@/studio")).ReleaseChainTool }));

export const mount: Mount = {
  screens: { track: ({ nav }) => <ReleaseChainTool onOpen={nav.openChat} /> },
};
