import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { formatWhen } from "@/shared/text";
import type { SiteChat } from "../chat/useSiteChat";
import type { EditReply } from "../manualEdit";
import { HOME_PAGE } from "../preview/pages";
import { applySiteEdits, countEdited } from "../visual/edits";
import type { VisualEdits } from "../visual/useVisualEdits";
import { editFiles } from "./api";
import { filesAt, type SiteFiles } from "./useSiteFiles";

interface Options {
  chat: SiteChat;
  files: SiteFiles;
  visual: VisualEdits;
  published: boolean;
  mayRewrite: () => boolean;
  onEdit: (reply: EditReply) => void;
}

/** The two ways in which the editor writes files itself. Each becomes a version of its own. */
export function useManualEdits({ chat: { chatId, messages }, files, visual, published, mayRewrite, onEdit }: Options) {
  const report = (done: string) => toast(published ? `${done}. Нажмите «Обновить сайт», чтобы выложить` : done);

  const [save, saving] = useAction(async () => {
    const { edits, attachments } = await visual.settle();
    const page = files.current.get(files.page ?? "");
    if (!chatId || !page || edits.length === 0) return;
    const { path, content } = page;
    const note = `Правка вручную: ${path === HOME_PAGE ? "главная" : path}, изменений ${countEdited(edits)}`;
    onEdit(await editFiles({ chatId, files: [{ path, content: applySiteEdits(content, edits) }], note, attachments }));
    visual.reset();
    report("Сохранено");
  });

  /** Files that were created after that version stay. */
  const [restore] = useAction(async ({ idx, at }: { idx: number; at: number }) => {
    if (!chatId || !mayRewrite()) return;
    const changed = [...filesAt(messages, idx).values()]
      .filter(({ path, content }) => files.current.get(path)?.content !== content)
      .map(({ path, content }) => ({ path, content }));
    if (changed.length === 0) return toast("Эта версия совпадает с текущей");
    if (!(await confirmDialog("Вернуть сайт к этой версии? Текущая останется в истории."))) return;
    onEdit(await editFiles({ chatId, files: changed, note: `Возврат к версии от ${formatWhen(at)}` }));
    files.setViewing(null);
    report("Версия возвращена");
  });

  return { save, saving, restore };
}
