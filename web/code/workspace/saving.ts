import { confirmDialog } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { writeProjectFiles } from "../disk/writeProjectFiles";
import { filesText } from "../files/counts";
import { folderName } from "../files/paths";
import { realDrafts, savedText, type Texts } from "../files/projectFiles";
import { replaceAttachments, type Workspace } from "./Workspace";

const MAX_LISTED_PATHS = 15;

/** Tells of a failure both at once and in the status bar, which keeps it until a save or a write goes well. */
function fail(workspace: Workspace, text: string): void {
  workspace.reportFailure(text);
  toast(text);
}

/** Writes take turns: a save made during a long write must not be overwritten by that write's older text. */
let lastWrite: Promise<unknown> = Promise.resolve();

/** Gives the paths that were written. */
async function write(workspace: Workspace, root: string, texts: Texts): Promise<string[]> {
  const writing = lastWrite.then(() => writeProjectFiles(root, texts));
  lastWrite = writing.catch(() => {});
  const written = await writing;
  if (workspace.state.root === root) workspace.recordWritten(written);
  return [...written.keys()];
}

/** Turns the edit of one file, or of all, into a draft, and writes it into the linked folder. */
export async function saveEdits(workspace: Workspace, only?: string): Promise<void> {
  const taken = new Map([...workspace.edits.get()].filter(([path]) => only === undefined || path === only));
  if (taken.size === 0) return toast("Нечего сохранять");

  const before = workspace.state;
  const drafts = realDrafts(new Map([...before.drafts, ...taken]), before);
  // Left in the composer, the abandoned text would come back as the file's next version.
  replaceAttachments([...before.drafts.keys()].filter((path) => !drafts.has(path)));
  workspace.dropEdits((path) => taken.has(path));
  workspace.setDrafts(drafts, [...taken.keys()]);

  try {
    const written = before.root ? await write(workspace, before.root, taken) : [];
    workspace.reportFailure();
    if (written.length > 0) toast(`Сохранено в папку и для модели: ${written.join(", ")}`);
    else toast("Сохранено - правки уйдут модели со следующим сообщением");
  } catch (error) {
    fail(workspace, `Не удалось записать на диск: ${errorText(error)}`);
  }
}

export function rejectModelChange(workspace: Workspace, path: string): void {
  const { history, drafts } = workspace.state;
  const previous = history.get(path)?.at(-2);
  if (!previous) return;
  workspace.editorStates.delete(path);
  workspace.setDrafts(new Map(drafts).set(path, previous.content), [path]);
  workspace.endReview(path);
  toast(`Изменения в ${path} отклонены - прошлая версия уйдёт модели со следующим сообщением`);
}

function writeQuestion(root: string, paths: string[], disk: Texts): string {
  const added = paths.filter((path) => !disk.has(path)).length;
  const count = `${filesText(paths.length)}${added > 0 ? ` (новых: ${added})` : ""}`;
  const list = paths.slice(0, MAX_LISTED_PATHS).map((path) => `• ${path}`);
  if (paths.length > MAX_LISTED_PATHS) list.push("…");
  return `Записать в папку «${folderName(root)}» ${count}?\n\n${list.join("\n")}\n\nТекущие версии на диске будут заменены.`;
}

/** Asks first. A file is never emptied this way. */
export async function writeToFolder(workspace: Workspace, paths: string[]): Promise<void> {
  const { state } = workspace;
  const saved = paths.map((path): [string, string] => [path, savedText(state, path) ?? ""]);
  const texts = new Map(saved.filter(([, text]) => text !== ""));
  if (!state.root || texts.size === 0) return;
  try {
    if (!(await confirmDialog(writeQuestion(state.root, [...texts.keys()], state.disk)))) return;
    const written = await write(workspace, state.root, texts);
    // A change that came while the question was open is neither written nor seen.
    workspace.endReview(...written.filter((path) => savedText(workspace.state, path) === texts.get(path)));
    workspace.reportFailure();
    toast(`Записано в папку: ${written.length}`);
  } catch (error) {
    fail(workspace, `Не удалось записать: ${errorText(error)}`);
  }
}
