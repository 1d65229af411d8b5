import type { ReactNode } from "react";
import { isPicture } from "@/shared/desktop";
import { IconFile } from "@/shared/icons";
import { type Attachment, mediaUrl } from "@/shared/service";

export function AttachmentChip({ file, children }: { file: Attachment; children?: ReactNode }) {
  return (
    <span className="sb-att">
      {isPicture(file) ? <img src={mediaUrl(file.url)} alt="" /> : <IconFile />}
      <span className="ellipsis">{file.name}</span>
      {children}
    </span>
  );
}
