import type { ComponentProps } from "react";
import { cx } from "@/shared/ui";
import { OnScreenVideo } from "@/shared/video";

export function VideoPlayer({ className, ...rest }: ComponentProps<typeof OnScreenVideo>) {
  return <OnScreenVideo className={cx("vt-video", className)} {...rest} />;
}
