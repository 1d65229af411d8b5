import type { Message } from "@/shared/service";
import { BusinessDataPanel } from "../business/BusinessDataPanel";
import { SiteDesignPanel } from "../design/SiteDesignPanel";
import { SiteLeadsPanel } from "../leads/SiteLeadsPanel";
import type { EditReply } from "../manualEdit";
import { SitePublishPanel } from "../publish/SitePublishPanel";
import type { Publication } from "../usePublication";
import { SiteVersionsPanel } from "../versions/SiteVersionsPanel";
import type { PanelTab } from "./panelTabs";

interface Props {
  /** Always "pub" until there is a chat with pages. */
  tab: PanelTab;
  chatId: string | null;
  title: string;
  hasPages: boolean;
  messages: readonly Message[];
  /** Grows whenever the site's files may have changed. */
  ver: number;
  busy: boolean;
  publication: Publication;
  viewing: number | null;
  send: (request: string) => void;
  /** False, after telling the user, while visual edits are pending. */
  mayRewrite: () => boolean;
  frames: () => Window[];
  onEdit: (reply: EditReply) => void;
  onUnread: (count: number) => void;
  onView: (idx: number | null) => void;
  onRestore: (version: { idx: number; at: number }) => void;
}

export function PanelContent({ tab, chatId, ...props }: Props) {
  if (tab === "pub" || !chatId) return <SitePublishPanel chatId={chatId} {...props} />;
  switch (tab) {
    case "biz":
      return <BusinessDataPanel chatId={chatId} {...props} />;
    case "theme":
      return <SiteDesignPanel chatId={chatId} {...props} />;
    case "leads":
      return <SiteLeadsPanel chatId={chatId} {...props} />;
    case "history":
      return <SiteVersionsPanel {...props} />;
  }
}
