import { isPicture, type LocalFile, pickFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useLatest } from "@/shared/hooks";
import type { StudioSeed } from "@/shared/navigation";
import { pluralRu } from "@/shared/text";
import { uploadAll } from "../files/uploadAll";
import { withHero } from "../heroes/references";
import type { Hero } from "../heroes/types";
import type { StudioState } from "../session/useStudio";
import { useToolForm } from "../session/useToolForm";
import {
  firstGap,
  fitToModel,
  type ImageForm,
  MAX_REFERENCES,
  optionsToSend,
  pictureLimit,
  withPictures,
} from "./form";

export type ImageFormState = ReturnType<typeof useImageForm>;

export function useImageForm(st: StudioState, seed: StudioSeed | undefined) {
  const { model } = st;
  const initial: ImageForm = {
    prompt: seed?.prompt ?? "",
    pictures: seed?.atts?.filter(isPicture) ?? [],
    heroes: seed?.hero ? [seed.hero] : [],
  };
  const [form, edit] = useToolForm(model, initial, fitToModel);
  const latestModel = useLatest(model);
  const gap = firstGap(form, model);

  async function addImageFiles(files: readonly LocalFile[]) {
    if (files.length === 0) return;
    const pictures = files.filter(isPicture);
    const limit = pictureLimit(model);
    if (pictures.length === 0) return toast("Нужна картинка: JPG, PNG или WebP");
    if (limit === 0) return toast(`${model.name} рисует только по тексту - выберите модель с референсами`);
    const uploaded = await uploadAll(pictures.slice(0, limit));
    // Another model may have been chosen during the upload.
    edit((current) => withPictures(current, latestModel.current, uploaded));
  }

  function addHero(hero: Hero) {
    const changed = withHero(form, hero, MAX_REFERENCES);
    if (changed) edit(changed);
    else {
      const references = pluralRu(MAX_REFERENCES, "референса", "референсов", "референсов");
      toast(`Места для фото больше нет - модель берёт до ${MAX_REFERENCES} ${references}. Уберите лишние`);
    }
  }

  function submitImage() {
    if (gap) return toast(gap);
    void st.generate(model.media?.noPrompt ? "" : form.prompt.trim(), form.pictures, optionsToSend(form));
  }

  return {
    form,
    edit,
    isComplete: gap === undefined,
    addImageFiles,
    addHero,
    pickPictures: () => void pickFiles().then(addImageFiles, toast),
    submitImage,
  };
}
