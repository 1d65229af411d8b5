import { useState } from "react";
import { findModel, type ModelRecord, modelsOfKind } from "@/shared/catalog";
import { mediaUrl } from "@/shared/service";
import { cx } from "@/shared/ui";
import { useFileDropPaste } from "../files/useFileDropPaste";
import { ModelStrip } from "../frame/ModelStrip";
import { SessionFeed } from "../frame/SessionFeed";
import { StudioIntro } from "../frame/StudioIntro";
import { StudioScreen } from "../frame/StudioScreen";
import { MaskEditor } from "../mask/MaskEditor";
import { isPhotoModel } from "../session/models";
import type { StudioProps } from "../session/types";
import { useCmdEnter } from "../session/useCmdEnter";
import { useStudio } from "../session/useStudio";
import { type ImageForm, restoreToForm, urlAttachment, withPictures } from "./form";
import { ImageCard } from "./ImageCard";
import { ImageComposer } from "./ImageComposer";
import { ImageViewer } from "./ImageViewer";
import { IMAGE_IDEAS } from "./texts";
import { useImageForm } from "./useImageForm";
import "./image.css";

function introTitle({ pictures, mask }: ImageForm, model: ModelRecord): string {
  if (!isPhotoModel(model)) return "Что нарисуем?";
  if (pictures.length === 0) return "Загрузите фото выше";
  return model.media?.mask && !mask ? "Выделите область на фото" : "Можно обрабатывать";
}

export function ImageStudio(props: StudioProps) {
  const st = useStudio("image", props);
  const image = useImageForm(st, props.seed);
  const { form, edit } = image;
  const [viewedKey, setViewedKey] = useState<string | null>(null);
  const [isMasking, setMasking] = useState(false);
  const { drag, onPaste, ...dropHandlers } = useFileDropPaste(image.addImageFiles);
  useCmdEnter(image.submitImage);

  const models = modelsOfKind("image");
  const photo = isPhotoModel(st.model) ? form.pictures[0] : undefined;

  function openPhotoTool(modelId: string, url: string) {
    st.setModelId(modelId);
    edit({ pictures: [urlAttachment(url, "фото.png")], mask: undefined });
    setMasking(Boolean(findModel(modelId)?.media?.mask));
  }

  function keepMask(mask: string) {
    edit({ mask });
    setMasking(false);
  }

  const strips = (
    <>
      <ModelStrip st={st} list={models.filter((model) => !isPhotoModel(model))} />
      <ModelStrip st={st} list={models.filter(isPhotoModel)} label="Фото" />
    </>
  );

  return (
    <StudioScreen st={st} models={strips} onPaste={onPaste}>
      <div className="st-feed st-gallery">
        <div className={cx("st-composer", drag && "drag")} {...dropHandlers}>
          <ImageComposer st={st} image={image} onMask={() => setMasking(true)} />
        </div>
        <SessionFeed
          st={st}
          intro={
            <StudioIntro
              st={st}
              title={introTitle(form, st.model)}
              ideas={isPhotoModel(st.model) ? [] : IMAGE_IDEAS}
              onIdea={(prompt) => edit({ prompt })}
            />
          }
        >
          {st.gens.map((g) => (
            <ImageCard
              key={g.a.id}
              st={st}
              g={g}
              onView={setViewedKey}
              onEdit={() => edit((current) => restoreToForm(current, st.model, g))}
            />
          ))}
        </SessionFeed>
      </div>
      {viewedKey && (
        <ImageViewer
          st={st}
          viewedKey={viewedKey}
          onView={setViewedKey}
          onAnimate={(url) => props.onGo("video", { atts: [urlAttachment(url, "кадр.png")], prompt: "" })}
          onPhotoTool={openPhotoTool}
          onReference={(url) =>
            edit((current) => withPictures(current, st.model, [urlAttachment(url, "референс.png")]))
          }
        />
      )}
      {isMasking && photo && (
        <MaskEditor key={photo.url} src={mediaUrl(photo.url)} onDone={keepMask} onClose={() => setMasking(false)} />
      )}
    </StudioScreen>
  );
}
