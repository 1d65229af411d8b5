import { type ChatFiles, filesFromMessages } from "@/shared/code-files";
import type { Attachment, Message } from "@/shared/service";

/** Texts by their paths. */
export type Texts = ReadonlyMap<string, string>;

export interface ProjectFiles extends ChatFiles {
  /** What the user has saved and the model has not seen yet. */
  drafts: Texts;
  /** Of files and drafts, by character code. */
  paths: string[];
}

/** A file that waits in the composer already counts as its next version, unless it only carries a draft. */
export function projectFiles(messages: Message[], attachments: Attachment[], drafts: Texts): ProjectFiles {
  const waiting = attachments.filter(({ name }) => !drafts.has(name));
  const pending = { id: "pending", role: "user", content: "", attachments: waiting };
  const { files, history } = filesFromMessages([...messages, pending]);
  return { files, history, drafts, paths: [...new Set([...files.keys(), ...drafts.keys()])].sort() };
}

export const savedText = ({ drafts, files }: ProjectFiles, path: string) =>
  drafts.get(path) ?? files.get(path)?.content;

export const unwrittenPaths = (project: ProjectFiles, disk: Texts) =>
  project.paths.filter((path) => savedText(project, path) !== disk.get(path));

/** The drafts that still differ from their file's latest version. */
export const realDrafts = (drafts: Texts, { files }: ChatFiles): Texts =>
  new Map([...drafts].filter(([path, text]) => text !== files.get(path)?.content));

export const entryPath = (paths: string[]) =>
  paths.find((path) => /(^|\/)(index\.html|(main|app)\.\w+)$/i.test(path)) ?? paths[0];
