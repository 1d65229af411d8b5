import { useMemo } from "react";
import { filesFromMessages, isPagePath } from "@/shared/code-files";
import type { Message } from "@/shared/service";
import { useStore } from "@/shared/store";
import { Modal } from "@/shared/ui";
import { usePublication } from "../usePublication";
import { SitePublishPanel } from "./SitePublishPanel";

/** Publishes the pages of a chat that is not open in the site editor. */
export function SitePublishDialog({
  chatId,
  msgs,
  onClose,
}: {
  chatId: string;
  msgs: readonly Message[];
  onClose: () => void;
}) {
  const title = useStore(({ chats }) => chats.find(({ id }) => id === chatId)?.title) || "Сайт";
  const hasPages = useMemo(() => [...filesFromMessages(msgs).files.keys()].some(isPagePath), [msgs]);
  const publication = usePublication(chatId, msgs);

  return (
    <Modal label="Публикация" title="Опубликовать сайт" className="sp-modal" onClose={onClose}>
      <SitePublishPanel key={chatId} chatId={chatId} title={title} hasPages={hasPages} publication={publication} />
    </Modal>
  );
}
