import { useMemo, useState } from "react";
import { filesFromMessages } from "@/shared/code-files";
import { isPicture } from "@/shared/desktop";
import type { Message } from "@/shared/service";
import { pagesOf } from "../preview/pages";

/** The files of the site as they were after the message at `index`. */
export const filesAt = (messages: readonly Message[], index: number) =>
  filesFromMessages(messages.slice(0, index + 1)).files;

export type SiteFiles = ReturnType<typeof useSiteFiles>;

/** The site that a chat's messages make, and the version and the page of it that are shown. */
export function useSiteFiles(messages: readonly Message[]) {
  const [viewing, setViewing] = useState<number | null>(null);
  const [chosenPage, setPage] = useState<string | null>(null);

  const current = useMemo(() => filesFromMessages(messages).files, [messages]);
  const shown = useMemo(() => (viewing === null ? current : filesAt(messages, viewing)), [messages, viewing, current]);
  const pages = useMemo(() => pagesOf(shown), [shown]);
  const images = useMemo(
    () => messages.flatMap(({ role, attachments }) => (role === "user" ? attachments.filter(isPicture) : [])),
    [messages],
  );

  const page = pages.find((path) => path === chosenPage) ?? pages[0] ?? null;
  return { current, shown, pages, page, images, viewing, setViewing, setPage };
}
