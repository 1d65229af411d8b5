import type { ReactNode } from "react";
import { IconMusic } from "@/shared/icons";
import { cx } from "@/shared/ui";
import { coverTint } from "../frame/colours";

/** Stands where a song has no cover picture. `tintKey` picks its shade. */
export function CoverTile({ tintKey, small, children }: { tintKey: string; small?: boolean; children?: ReactNode }) {
  return (
    <span className={cx("st-cover", small && "sm")} style={{ background: coverTint("var(--acc)", tintKey) }}>
      {children ?? <IconMusic size={small ? 18 : 24} />}
    </span>
  );
}
