export const fileName = (path: string) => path.slice(path.lastIndexOf("/") + 1);

export const folderOf = (path: string) => path.slice(0, Math.max(0, path.lastIndexOf("/")));

/** The whole path when it has no point. */
export const extensionOf = (path: string) => path.slice(path.lastIndexOf(".") + 1);

/** The name of a folder on disk, on any system. */
export const folderName = (folder: string) => folder.split(/[/\\]/).at(-1) ?? "";
