import { folderOf } from "./paths";

export type TreeRow = { folder: string } | { file: string };

/**
 * The rows of the file list, which is sorted: each file after the folders that it enters and the file before it was
 * not in, so that a folder that holds only folders has its row too.
 */
export function treeRows(paths: readonly string[]): TreeRow[] {
  const rows: TreeRow[] = [];
  let open: string[] = [];
  for (const path of paths) {
    const folders = folderOf(path).split("/").filter(Boolean);
    let shared = 0;
    while (shared < Math.min(open.length, folders.length) && open[shared] === folders[shared]) shared++;
    for (let depth = shared + 1; depth <= folders.length; depth++)
      rows.push({ folder: folders.slice(0, depth).join("/") });
    rows.push({ file: path });
    open = folders;
  }
  return rows;
}
