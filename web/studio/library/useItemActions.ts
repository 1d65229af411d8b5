import { useMemo } from "react";
import { toast } from "@/shared/events";
import { useLatest } from "@/shared/hooks";
import { type Attachment, mediaUrl, openRemoteFile } from "@/shared/service";
import { saveAs } from "../files/results";
import type { LibraryItem } from "./api";
import { asAttachment, isFromChat, mediaFileName, parseToolHref } from "./items";

/** The ways in which an item leads out of the library. */
export interface ItemExits {
  onOpen: (chatId: string) => void;
  onAsk: (picture: Attachment) => void;
  onTool: (tab: string, job: string | null) => void;
}

type ItemActions = ReturnType<typeof useItemActions>;

/** The result never changes, so a new page draws only its own cards. */
export function useItemActions(exits: ItemExits, view: (picture: LibraryItem) => void) {
  const latest = useLatest({ ...exits, view });
  return useMemo(
    () => ({
      view: (item: LibraryItem) => latest.current.view(item),
      ask: (item: LibraryItem) => latest.current.onAsk(asAttachment(item)),
      save: (item: LibraryItem) => saveAs(item.url, mediaFileName(item)),
      openFile: (item: LibraryItem) => openRemoteFile(mediaUrl(item.url), mediaFileName(item)).catch(toast),
      openSource(item: LibraryItem) {
        if (isFromChat(item) && item.chatId) return latest.current.onOpen(item.chatId);
        const link = parseToolHref(item.href);
        if (link) latest.current.onTool(link.tab, link.job);
        else toast("Не получилось открыть");
      },
    }),
    [latest],
  );
}

export interface ItemProps {
  item: LibraryItem;
  actions: ItemActions;
}
