import { creditsText } from "@/shared/text";
import { Field } from "@/shared/ui";
import { ChoiceField } from "../../kit";
import { modelChange, shownResolution } from "../options";
import type { Director } from "../useDirector";

export function ModelFields({ director: { options, models, model, hero, changeOptions } }: { director: Director }) {
  const offered = models.filter(({ aspects }) => aspects.includes(options.format));
  const choose = (chosenId: string) =>
    changeOptions(
      modelChange(
        options,
        offered.find(({ id }) => id === chosenId),
      ),
    );

  return (
    <div className="vt-row vt-model-row">
      <Field label="Видеомодель для сцен">
        <select value={model?.id} onChange={(event) => choose(event.target.value)}>
          {offered.map(({ id, name, perScene, hero: heroMode }) => {
            const isUnfit = hero !== null && heroMode === "none";
            const price = creditsText(Math.min(...Object.values(perScene)));
            return (
              <option key={id} value={id} disabled={isUnfit}>
                {`${name} - от ${price} за сцену${isUnfit ? " - без героя" : ""}`}
              </option>
            );
          })}
        </select>
      </Field>
      {model && model.resolutions.length > 1 && (
        <ChoiceField
          label="Качество"
          items={model.resolutions.map((resolution) => [resolution, resolution])}
          value={shownResolution(options, model)}
          onChange={(resolution) => changeOptions({ resolution })}
        />
      )}
    </div>
  );
}
