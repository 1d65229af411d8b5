import type { ReactNode } from "react";
import { isPicture } from "@/shared/desktop";
import { IconFile, IconMusic, IconVideo } from "@/shared/icons";
import { type Attachment, mediaUrl } from "@/shared/service";
import { cx } from "@/shared/ui";

function Preview({ type, url }: Attachment) {
  if (isPicture({ type })) return <img src={mediaUrl(url)} alt="" loading="lazy" />;
  if (type.startsWith("video/")) return <IconVideo />;
  return type.startsWith("audio/") ? <IconMusic /> : <IconFile />;
}

/** A file of a question, in the composer or in the thread. */
export function AttachmentChip({ attachment, children }: { attachment: Attachment; children?: ReactNode }) {
  return (
    <div className="att" title={attachment.name}>
      <span className={cx("att-preview", isPicture(attachment) && "picture")}>
        <Preview {...attachment} />
      </span>
      <span className="ellipsis">{attachment.name}</span>
      {children}
    </div>
  );
}
