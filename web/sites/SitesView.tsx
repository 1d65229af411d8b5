import { SiteEditor } from "./editor/SiteEditor";
import { SitesHome } from "./home/SitesHome";

interface Props {
  chatId?: string | null;
  /** The first request of a new site. */
  start?: string;
  /** The key of a new site's editor, which stays mounted when the site gets its id. */
  inst?: string;
  /** An empty id opens the home. */
  onOpen: (chatId: string) => void;
  onNew: (text: string) => void;
  onCreated: (chatId: string) => void;
}

export function SitesView({ chatId, start, inst, onOpen, onNew, onCreated }: Props) {
  const key = inst || chatId;
  if (!key) return <SitesHome onOpen={onOpen} onNew={onNew} />;
  return <SiteEditor key={key} chatId={chatId} start={start} onCreated={onCreated} onBack={() => onOpen("")} />;
}
