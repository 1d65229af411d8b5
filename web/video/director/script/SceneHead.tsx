import { IconClose } from "@/shared/icons";
import { creditsText } from "@/shared/text";
import { Chip, IconButton, Select } from "@/shared/ui";
import { secondsText } from "../../kit";
import { shotDuration } from "../sceneModels";
import type { DirectorScene } from "../types";
import type { Director } from "../useDirector";
import { CAMERA_MOVES, lengthChoices, toggleInFrame } from "./scenes";

export interface SceneProps {
  director: Director;
  scene: DirectorScene;
  index: number;
  onChange: (scene: DirectorScene) => void;
  onRemove?: () => void;
}

function lengthLabel(length: number, modelDurations: readonly number[]): string {
  const shot = modelDurations.length > 0 ? shotDuration(modelDurations, length) : length;
  return shot === length ? secondsText(length) : `${secondsText(length)} - снимаем ${shot} с`;
}

export function SceneHead({ director, scene, index, onChange, onRemove }: SceneProps) {
  const cast = director.options.cast ?? [];
  const durations = director.model?.durations ?? [];
  const price = director.quote?.scenes?.[index];

  return (
    <div className="vt-scene-h">
      <div className="hstack wrap grow">
        <b>Сцена {index + 1}</b>
        <Select
          className="bar-select"
          aria-label="Длительность"
          items={lengthChoices(durations, scene.dur).map((length) => [length, lengthLabel(length, durations)])}
          value={scene.dur}
          onChange={(dur) => onChange({ ...scene, dur })}
        />
        <Select<string>
          className="bar-select"
          aria-label="Камера"
          items={CAMERA_MOVES}
          value={scene.camera}
          onChange={(camera) => onChange({ ...scene, camera })}
        />
        {cast.map(({ id, name }, place) => (
          <Chip
            key={id}
            title={`${name} в кадре`}
            on={scene.who?.includes(place) ?? false}
            onClick={() => onChange(toggleInFrame(scene, place))}
          >
            {name}
          </Chip>
        ))}
        {director.hero && cast.length === 0 && (
          <Chip
            title="Главный герой в кадре"
            on={Boolean(scene.hero)}
            onClick={() => onChange({ ...scene, hero: !scene.hero })}
          >
            {scene.hero ? "С героем" : "Без героя"}
          </Chip>
        )}
      </div>
      {price !== undefined && <small className="muted">{creditsText(price)}</small>}
      {onRemove && (
        <IconButton label={`Убрать сцену ${index + 1}`} className="danger" onClick={onRemove}>
          <IconClose size={14} />
        </IconButton>
      )}
    </div>
  );
}
