import { filesFromMarkdown } from "@/shared/code-files";
import type { Message } from "@/shared/service";
import { clipText } from "@/shared/text";
import { isManualEdit, MANUAL_EDIT_PREFIX } from "../manualEdit";

const MAX_LABEL = 90;

export interface SiteVersion {
  /** The position of the answer among the chat's messages. */
  idx: number;
  id: string;
  at: number;
  label: string;
  files: string[];
  manual: boolean;
}

function labelOf(request = ""): string {
  const label = request.replace(MANUAL_EDIT_PREFIX, "").replace(/^Правка вручную:\s*/, "");
  return clipText(label, MAX_LABEL) || "Первая версия";
}

/** Every finished answer that wrote files, newest first. */
export function siteVersions(messages: readonly Message[]): SiteVersion[] {
  const versions: SiteVersion[] = [];
  let request: Message | undefined;
  for (const [idx, message] of messages.entries()) {
    const { id, role, status, content, created_at: at } = message;
    if (role === "user") request = message;
    if (role !== "assistant" || status !== "done") continue;
    const files = [...new Set(filesFromMarkdown(content).map(({ path }) => path))];
    if (files.length === 0) continue;
    versions.push({ idx, id, at, label: labelOf(request?.content), files, manual: isManualEdit(request) });
  }
  return versions.reverse();
}
