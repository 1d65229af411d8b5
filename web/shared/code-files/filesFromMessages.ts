import { type CodeFile, filesFromMarkdown } from "./filesFromMarkdown";
import { cleanFilePath, isFilePath, languageOfPath } from "./paths";

export interface FileVersion extends CodeFile {
  /** Counts from 1 for each path. */
  version: number;
  msgId: string;
}

export interface ChatFiles {
  /** The latest version of each path, in the order in which the paths first appeared. */
  files: Map<string, FileVersion>;
  /** Every version of each path, oldest first. */
  history: Map<string, FileVersion[]>;
}

interface FileMessage {
  id: string;
  role: string;
  content: string;
  status?: string;
  attachments?: readonly { name: string; text?: string | null }[];
}

function filesOfMessage({ role, status, content, attachments = [] }: FileMessage): CodeFile[] {
  if (role === "assistant") return status === "error" ? [] : filesFromMarkdown(content);
  if (role !== "user") return [];
  return attachments.flatMap(({ name, text }) => {
    const path = cleanFilePath(name);
    return typeof text === "string" && isFilePath(path) ? { path, lang: languageOfPath(path), content: text } : [];
  });
}

export function filesFromMessages(messages: readonly FileMessage[]): ChatFiles {
  const files = new Map<string, FileVersion>();
  const history = new Map<string, FileVersion[]>();
  for (const message of messages) {
    for (const file of filesOfMessage(message)) {
      if (files.get(file.path)?.content === file.content) continue;
      const earlier = history.get(file.path) ?? [];
      const version = { ...file, version: earlier.length + 1, msgId: message.id };
      files.set(file.path, version);
      history.set(file.path, [...earlier, version]);
    }
  }
  return { files, history };
}
