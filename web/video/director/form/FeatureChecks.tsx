import { Checkbox } from "@/shared/ui";
import type { Director } from "../useDirector";

export function FeatureChecks({ director: { options, model, hero, changeOptions } }: { director: Director }) {
  const flag = (key: "voiceover" | "music" | "subs" | "continuity" | "lipsync") => ({
    checked: Boolean(options[key]),
    onChange: (checked: boolean) => changeOptions({ [key]: checked }),
  });
  const unavailable = (title: string) => ({ checked: false, disabled: true, title });
  const continuity = { ...flag("continuity"), ...(!model?.i2v && unavailable("Эта модель не умеет начинать с кадра")) };
  const lipsync = { ...flag("lipsync"), ...(!(hero && options.voiceover) && unavailable("Нужны герои и голос")) };

  return (
    <>
      <div className="vt-checks">
        <Checkbox {...flag("voiceover")}>Голос диктора</Checkbox>
        <Checkbox {...flag("music")}>Фоновая музыка</Checkbox>
        <Checkbox {...flag("subs")} disabled={!options.voiceover}>
          Субтитры
        </Checkbox>
        <Checkbox {...continuity}>Сцены продолжают друг друга</Checkbox>
        <Checkbox {...lipsync}>Синхрон губ</Checkbox>
      </div>
      {lipsync.checked && (
        <p className="muted small">
          Герой, который говорит реплику, сам её произносит - губы двигаются под голос (свой голос героя или подобранный
          по полу). Если синхрон не получится, сцена войдёт в ролик без него, а кредиты за него вернутся.
        </p>
      )}
      {continuity.checked && (
        <p className="muted small">
          Последний кадр сцены станет первым кадром следующей - переходы плавнее, но сцены снимаются по очереди, дольше.
        </p>
      )}
    </>
  );
}
