import type { ComponentType } from "react";
import type { MediaKind } from "@/shared/catalog";
import { ImageStudio } from "./image/ImageStudio";
import { MusicStudio } from "./music/MusicStudio";
import type { StudioProps } from "./session/types";
import { VoiceStudio } from "./voice/VoiceStudio";

type Tool = ComponentType<StudioProps>;

const TOOLS: Record<Exclude<MediaKind, "video">, Tool> = {
  image: ImageStudio,
  music: MusicStudio,
  voice: VoiceStudio,
};

interface StudioToolByKindProps extends StudioProps {
  kind: MediaKind;
  /** The video section is built on the studio, so its tool is handed in. */
  VideoTool?: Tool;
}

export function StudioToolByKind({ kind, VideoTool, ...props }: StudioToolByKindProps) {
  const Chosen = (kind === "video" ? VideoTool : TOOLS[kind]) ?? ImageStudio;
  return <Chosen {...props} />;
}
