import { useState } from "react";
import { Button, Checkbox, Input, TextArea } from "@/shared/ui";
import { SCENE_LIMITS } from "../script/scenes";
import type { DirectorScene, ScenePatch } from "../types";
import type { Director } from "../useDirector";

interface ReshootEditorProps {
  director: Director;
  scene: DirectorScene;
  index: number;
  onClose: () => void;
}

export function ReshootEditor({ director, scene, index, onClose }: ReshootEditorProps) {
  const { options, busy } = director;
  const [patch, setPatch] = useState<ScenePatch>({});
  const shown = { ...scene, hero: Boolean(scene.hero), ...patch };
  /** A field set back to what the scene has is no change. */
  function change<Key extends keyof ScenePatch>(key: Key, value: ScenePatch[Key]) {
    const { [key]: _, ...others } = patch;
    setPatch(value === (key === "hero" ? Boolean(scene.hero) : scene[key]) ? others : { ...others, [key]: value });
  }
  const field = (key: keyof typeof SCENE_LIMITS, label: string) => ({
    "aria-label": label,
    placeholder: label,
    maxLength: SCENE_LIMITS[key],
    value: shown[key],
    onChange: (text: string) => change(key, text),
  });
  const reshoot = () => director.repair({ action: "redo", scenes: [index], patch: { [index]: patch } });

  return (
    <>
      <TextArea rows={2} {...field("visual", "Кадр для видеомодели")} />
      <Input {...field("text", "Надпись")} />
      {options.voiceover && <Input {...field("voice", "Голос диктора")} />}
      {options.hero && (
        <Checkbox checked={shown.hero} onChange={(hero) => change("hero", hero)}>
          Главный герой в кадре
        </Checkbox>
      )}
      <div className="vt-actions">
        <Button size="sm" busy={busy === "redo"} disabled={busy !== null} onClick={reshoot}>
          Переснять
        </Button>
        <Button size="sm" variant="ghost" disabled={busy !== null} onClick={onClose}>
          Отмена
        </Button>
      </div>
    </>
  );
}
