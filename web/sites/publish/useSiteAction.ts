import { confirmDialog, openExternal } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import type { Site } from "../types";
import { actOnSite, type SiteAction } from "./api";

export interface SiteProps {
  site: Site;
  /** Null once the site is deleted. */
  onSite: (site: Site | null) => void;
}

/** Runs an action on a published site; one that has a question asks it first. */
export function useSiteAction({ site, onSite }: SiteProps) {
  return useAction(async (action: SiteAction, question?: string) => {
    if (question && !(await confirmDialog(question))) return;
    const reply = await actOnSite(site.id, action);
    if (reply.url) {
      await openExternal(reply.url);
    } else if (action === "delete") {
      onSite(null);
      toast("Сайт удалён, адрес освободился");
    } else if (reply.site) {
      onSite(reply.site);
    }
  });
}
