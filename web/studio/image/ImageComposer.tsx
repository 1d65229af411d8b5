import { mediaPrice } from "@/shared/catalog";
import { IconAttach } from "@/shared/icons";
import { Field, IconButton, Input, Segmented, TextArea } from "@/shared/ui";
import { AspectPicker } from "../controls/aspects";
import { MoreSettings } from "../controls/fields";
import { ImproveChip } from "../controls/ImproveChip";
import { StudioGoButton } from "../frame/StudioGoButton";
import { HeroPicker } from "../heroes/HeroPicker";
import { isPhotoModel } from "../session/models";
import type { StudioState } from "../session/useStudio";
import { takesReferences } from "./form";
import { PhotoArea } from "./PhotoArea";
import { ReferenceRow } from "./ReferenceRow";
import type { ImageFormState } from "./useImageForm";

interface ImageComposerProps {
  st: StudioState;
  image: ImageFormState;
  onMask: () => void;
}

export function ImageComposer({ st, image, onMask }: ImageComposerProps) {
  const { form, edit } = image;
  const { model } = st;
  const { aspects, resolutions, maxImages = 1, noPrompt, negative, skin } = model.media ?? {};
  const isPhotoTool = isPhotoModel(model);
  const placeholder = isPhotoTool
    ? "Что должно появиться на месте выделенной области"
    : skin?.placeholder || "Опишите картинку";
  const setPrompt = (prompt: string) => edit({ prompt });

  return (
    <>
      {isPhotoTool ? (
        <PhotoArea model={model} form={form} onPick={image.pickPictures} onMask={onMask} />
      ) : (
        <ReferenceRow pictures={form.pictures} onChange={(pictures) => edit({ pictures })} />
      )}
      {!noPrompt && (
        <div className="st-prompt">
          {takesReferences(model) && (
            <IconButton label="Фото-референс или фото для правки" onClick={image.pickPictures}>
              <IconAttach />
            </IconButton>
          )}
          <TextArea
            className="bare-input"
            autoFocus
            rows={2}
            maxHeight={200}
            aria-label="Промпт"
            placeholder={placeholder}
            value={form.prompt}
            onChange={setPrompt}
          />
        </div>
      )}
      <div className="st-options">
        <AspectPicker aspects={aspects} value={form.aspect} onChange={(aspect) => edit({ aspect })} />
        {maxImages > 1 && (
          <Segmented
            label="Сколько вариантов"
            items={Array.from({ length: maxImages }, (_, i) => [i + 1, `×${i + 1}`, { title: "Сколько вариантов" }])}
            value={form.count ?? 1}
            onChange={(count) => edit({ count })}
          />
        )}
        {resolutions && (
          <Segmented
            label="Качество"
            items={resolutions.map((resolution) => [resolution, resolution])}
            value={form.resolution ?? ""}
            onChange={(resolution) => edit({ resolution })}
          />
        )}
        {takesReferences(model) && <HeroPicker picked={form.heroes} disabled={st.busy} onPick={image.addHero} />}
        {!isPhotoTool && !noPrompt && <ImproveChip st={st} task="image" prompt={form.prompt} onImproved={setPrompt} />}
        <StudioGoButton st={st} price={mediaPrice(model, form)} disabled={!image.isComplete} onGo={image.submitImage} />
      </div>
      {negative && (
        <MoreSettings title="Ещё настройки" count={form.negative?.trim() ? 1 : 0}>
          <Field label="Чего не должно быть">
            <Input
              placeholder="текст, водяные знаки, лишние пальцы"
              value={form.negative ?? ""}
              onChange={(text) => edit({ negative: text })}
            />
          </Field>
        </MoreSettings>
      )}
    </>
  );
}
