import type { ReactNode } from "react";
import { findModel } from "@/shared/catalog";
import { IconAttach, IconPencil, IconRetry, IconVideo } from "@/shared/icons";
import { ActionIcon } from "../actions/ActionIcon";
import { isPhotoModel } from "../session/models";
import type { Generation } from "../session/types";
import type { StudioState } from "../session/useStudio";
import { takesReferences } from "./form";
import { PHOTO_TOOL_TITLES } from "./texts";

const PHOTO_TOOLS = [
  { id: "recraft-upscale", line: "чётче и крупнее", icon: <ActionIcon id="upscale" /> },
  { id: "remove-bg", line: "PNG с прозрачностью", icon: <ActionIcon id="bg" /> },
  { id: "ideogram-edit", line: "закрасить область и описать", icon: <IconPencil /> },
];

export interface FollowUpHandlers {
  onAnimate: (url: string) => void;
  onPhotoTool: (modelId: string, url: string) => void;
  onReference: (url: string) => void;
}

interface FollowUpsProps extends FollowUpHandlers {
  st: StudioState;
  g: Generation;
  url: string;
  onChosen: () => void;
}

interface FollowUp {
  title?: string;
  line: string;
  icon: ReactNode;
  disabled?: boolean;
  run: () => void;
}

/** What can be done next with the viewed picture. */
export function FollowUps({ st, g, url, onChosen, onAnimate, onPhotoTool, onReference }: FollowUpsProps) {
  const followUps: FollowUp[] = [
    { title: "Оживить в видео", line: "станет первым кадром ролика", icon: <IconVideo />, run: () => onAnimate(url) },
  ];
  for (const { id, ...look } of PHOTO_TOOLS) {
    if (findModel(id)) followUps.push({ ...look, title: PHOTO_TOOL_TITLES[id], run: () => onPhotoTool(id, url) });
  }
  if (takesReferences(st.model)) {
    const run = () => onReference(url);
    followUps.push({ title: "Взять как референс", line: "для следующей картинки", icon: <IconAttach />, run });
  }
  if (!isPhotoModel(findModel(g.a.model_id) ?? st.model)) {
    const run = () => st.repeat(g);
    followUps.push({
      title: "Ещё варианты",
      line: "тот же промпт заново",
      icon: <IconRetry />,
      disabled: st.busy,
      run,
    });
  }

  return (
    <div className="st-next">
      {followUps.map(({ title, line, icon, disabled, run }) => (
        <button
          key={title}
          type="button"
          className="list-row"
          disabled={disabled}
          onClick={() => {
            onChosen();
            run();
          }}
        >
          <i>{icon}</i>
          <b>{title}</b>
          <small className="muted">{line}</small>
        </button>
      ))}
    </div>
  );
}
