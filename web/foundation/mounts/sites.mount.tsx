import { SitesView } from "@/sites";
import type { Mount } from "./types";

export const mount: Mount = {
  screens: {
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
  },
};
