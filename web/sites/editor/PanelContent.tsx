import type { Message } from "@/shared/service";
import { LoadingState } from "@/shared/ui";
import type { EditReply } from "../manualEdit";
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

export function PanelContent(props: Props) {
  return props.tab === "history" ? <SiteVersionsPanel {...props} /> : <LoadingState />;
}
