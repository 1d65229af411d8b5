import { Field, Input, Select, TextArea } from "@/shared/ui";
import { SceneHead, type SceneProps } from "./SceneHead";
import { SCENE_LIMITS, withSpeaker } from "./scenes";

const NARRATOR = -1;

export function SceneEditor(props: SceneProps) {
  const { scene, onChange } = props;
  const { voiceover, cast } = props.director.options;

  const speaker = cast?.length ? (
    <>
      Реплика ·{" "}
      <Select
        className="vt-speaker"
        aria-label="Кто говорит"
        items={[[NARRATOR, "диктор за кадром"], ...cast.map(({ name }, place) => [place, `говорит ${name}`] as const)]}
        value={scene.speaker ?? NARRATOR}
        onChange={(place) => onChange(withSpeaker(scene, place === NARRATOR ? null : place))}
      />
    </>
  ) : null;

  return (
    <li className="vt-scene">
      <SceneHead {...props} />
      <Field label="Кадр для видеомодели">
        <TextArea
          rows={2}
          maxLength={SCENE_LIMITS.visual}
          value={scene.visual}
          onChange={(visual) => onChange({ ...scene, visual })}
        />
      </Field>
      <div className="vt-row">
        <Field label="Надпись на экране">
          <Input
            maxLength={SCENE_LIMITS.text}
            placeholder="без надписи"
            value={scene.text}
            onChange={(text) => onChange({ ...scene, text })}
          />
        </Field>
        {voiceover && (
          <Field group label={speaker ?? "Голос диктора"}>
            <Input
              aria-label={speaker ? "Реплика" : "Голос диктора"}
              maxLength={SCENE_LIMITS.voice}
              placeholder="без голоса"
              value={scene.voice}
              onChange={(voice) => onChange({ ...scene, voice })}
            />
          </Field>
        )}
      </div>
    </li>
  );
}
