import type { ReactNode } from "react";
import { IconFile } from "@/shared/icons";
import { type Attachment, mediaUrl } from "@/shared/service";
import { isImage } from "../images";

export function AttachmentChip({ file, children }: { file: Attachment; children?: ReactNode }) {
  return (
    <span className="sb-att">
      {isImage(file) ? <img src={mediaUrl(file.url)} alt="" /> : <IconFile />}
      <span className="ellipsis">{file.name}</span>
      {children}
    </span>
  );
}
