import { useReducer, useRef, useState } from "react";
import { isPagePath } from "@/shared/code-files";
import { toast } from "@/shared/events";
import { useLoad } from "@/shared/hooks";
import { useSiteChat } from "../chat/useSiteChat";
import { fetchLeads } from "../leads/api";
import type { EditReply } from "../manualEdit";
import { isPublished } from "../status";
import { usePublication } from "../usePublication";
import { useVisualEdits } from "../visual/useVisualEdits";
import { useManualEdits } from "./useManualEdits";
import { usePreview } from "./usePreview";
import { useSiteFiles } from "./useSiteFiles";

export interface EditorOptions {
  /** Absent for a new site. */
  chatId?: string | null;
  /** The first message of a new site, which is sent at once. */
  start?: string;
  onCreated: (chatId: string) => void;
}

export type Editor = ReturnType<typeof useEditor>;

/** Ties the chat, its files, the preview and visual editing together, and guards the edits that are not saved. */
export function useEditor(options: EditorOptions) {
  const frame = useRef<HTMLIFrameElement>(null);
  const [ver, filesMayHaveChanged] = useReducer((count: number) => count + 1, 0);
  const [showsCode, setShowsCode] = useState(false);
  const visual = useVisualEdits(frame, filesMayHaveChanged);

  /** Pending edits point into the stored page by position, so that page must stay as it is, and stay shown. */
  function unlessEditsPending(refusal: string): boolean {
    if (visual.pending) toast(refusal);
    return !visual.pending;
  }
  const mayRewrite = () => unlessEditsPending("Сначала сохраните правки");

  function beforeSend(): boolean {
    if (!unlessEditsPending("Сначала сохраните или отмените правки на странице")) return false;
    files.setViewing(null);
    visual.select(null);
    return true;
  }

  const chat = useSiteChat({ ...options, beforeSend, afterSend: filesMayHaveChanged });
  const { chatId, title } = chat;
  const files = useSiteFiles(chat.messages);
  const publication = usePublication(chatId, chat.messages);
  const leads = useLoad((signal) => fetchLeads(chatId ?? "", signal), chatId);
  const [seenUnread, onUnread] = useState<number | null>(null);
  const editing = visual.on && files.viewing === null && !chat.busy;

  function onEdit({ messages = [] }: EditReply) {
    chat.append(messages);
    // In the rewritten page the selection's index may stand for another element.
    visual.select(null);
    filesMayHaveChanged();
  }

  function showPage(path: string) {
    if (!unlessEditsPending("Сначала сохраните правки на этой странице")) return;
    files.setPage(path);
    visual.select(null);
    setShowsCode(false);
  }

  function showCode(on: boolean) {
    visual.leave();
    setShowsCode(on);
  }

  const published = isPublished(publication.site);
  const manualEdits = useManualEdits({ chat, files, visual, published, mayRewrite, onEdit });
  const preview = usePreview({ chatId, title, files, visual, editing, visible: !showsCode, frame, onPage: showPage });

  return {
    ...manualEdits,
    chat,
    files,
    visual,
    preview,
    publication,
    frame,
    editing,
    showsCode,
    /** Grows whenever the site's files may have changed: the panels then load their data again. */
    ver,
    /** The chat's id once there is a page too: the tools work on a stored site. */
    siteChatId: files.page ? chatId : null,
    unread: seenUnread ?? leads.data?.unread ?? 0,
    onUnread,
    onEdit,
    mayRewrite,
    showPage,
    showCode,
    openFile: (path: string) => (isPagePath(path) ? showPage(path) : showCode(true)),

    startEditing() {
      setShowsCode(false);
      files.setViewing(null);
      visual.enter();
    },

    /** Shows the site as it was after the message at this index; null returns to the current one. */
    viewVersion(index: number | null) {
      if (!mayRewrite()) return;
      showCode(false);
      files.setViewing(index);
    },
  };
}
