import { openExternal, openSitePreview } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconExpand, IconExternal } from "@/shared/icons";
import { IconButton } from "@/shared/ui";
import { draftAddress } from "./api";
import type { Editor } from "./useEditor";

/** Shows the site outside the editor. */
export function DraftButtons({ editor, page }: { editor: Editor; page: string }) {
  const { chatId, title } = editor.chat;

  const [openWindow] = useAction(async () => {
    if ((!isApp && editor.preview.openBrowserWindow()) || !chatId) return;
    const url = await draftAddress(chatId, page);
    try {
      await openSitePreview(chatId, url, title);
      toast(
        editor.visual.pending
          ? "В окне - сохранённая версия. Сохраните правки и нажмите кнопку ещё раз"
          : "В окне - сохранённая версия. После правок нажмите кнопку ещё раз, окно обновится",
      );
    } catch {
      await openExternal(url);
      toast("Не получилось открыть окно - открыли черновик в браузере");
    }
  });

  const [openInBrowser] = useAction(async (id: string) => {
    await openExternal(await draftAddress(id, page));
    toast("Черновик открылся в браузере. Ссылка личная - видна только по ней");
  });

  return (
    <>
      {(chatId || !isApp) && (
        <IconButton label="Открыть в отдельном окне" onClick={() => openWindow()}>
          <IconExpand />
        </IconButton>
      )}
      {chatId && (
        <IconButton label="Открыть черновик в браузере" onClick={() => openInBrowser(chatId)}>
          <IconExternal />
        </IconButton>
      )}
    </>
  );
}
