import { cleanFilePath } from "@/shared/code-files";

const FENCED_BLOCK = /```([^`\n]*)(?:\n[\s\S]*?(```|$)|$)/g;

/** Parts an answer into its prose, the files that it has handed over, and the file whose block is still open. */
export function splitSiteMessage(content: string): { text: string; paths: string[]; writing: string | null } {
  const paths = new Set<string>();
  let writing: string | null = null;

  const prose = content.replace(FENCED_BLOCK, (block, info: string, closing?: string) => {
    const named = /path=(\S+)/.exec(info)?.[1];
    if (!named) return block;
    if (closing) paths.add(cleanFilePath(named));
    else writing = cleanFilePath(named);
    return "";
  });

  return { text: prose.replace(/\n{3,}/g, "\n\n").trim(), paths: [...paths], writing };
}
