import { useLayoutEffect, useState } from "react";
import { findModel, modelsOfKind } from "@/shared/catalog";
import { isPicture, type LocalFile, pickFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useLatest } from "@/shared/hooks";
import type { StudioSeed } from "@/shared/navigation";
import { upload } from "@/shared/service";
import {
  type FormEdit,
  type Generation,
  type Hero,
  type StudioState,
  uploadAll,
  useToolForm,
  withHero,
} from "@/studio";
import {
  firstGap,
  fitToModel,
  paramsToSend,
  picturesToSend,
  referenceLimit,
  takesReferences,
  type VideoForm,
  withPictures,
} from "./form";
import { takeLastFrame } from "./lastFrame";

const SUGGESTED_MODELS = 3;

export type VideoFormState = ReturnType<typeof useVideoForm>;

export function useVideoForm(st: StudioState, seed: StudioSeed | undefined) {
  const { model } = st;
  const [initial] = useState((): VideoForm => {
    const pictures = seed?.atts ?? [];
    return { prompt: seed?.prompt ?? "", pictureMode: pictures.length > 0 ? "frames" : "text", pictures, heroes: [] };
  });
  const [form, editFreely] = useToolForm(model, initial, fitToModel);
  const latest = useLatest(st);

  /** Whatever changes, and however late, the form stays within what the chosen model offers. */
  const edit: FormEdit<VideoForm> = (change) =>
    editFreely((current) =>
      fitToModel({ ...current, ...(typeof change === "function" ? change(current) : change) }, latest.current.model),
    );

  // Pictures that the studio was opened with matter more than the remembered model.
  useLayoutEffect(() => {
    const animator = modelsOfKind("video").find(({ media }) => media?.i2v);
    if (initial.pictures.length === 0 || latest.current.model.media?.i2v || !animator) return;
    latest.current.setModelId(animator.id);
    editFreely(initial);
  }, [initial, editFreely, latest]);

  async function addPictures(files: readonly LocalFile[], asLastFrame = false) {
    const pictures = files.filter(isPicture);
    if (pictures.length === 0) return;
    if (!model.media?.i2v)
      return toast(`${model.name} снимает только по тексту - выберите модель, которая оживляет фото`);
    const room = form.pictureMode === "refs" ? Math.max(0, referenceLimit(model) - form.pictures.length) : 1;
    const uploaded = await uploadAll(pictures.slice(0, room));
    edit((current) => withPictures(current, latest.current.model, uploaded, asLastFrame));
  }

  function addHero(hero: Hero) {
    if (!takesReferences(model)) {
      const able = modelsOfKind("video").filter(takesReferences).slice(0, SUGGESTED_MODELS);
      const names = able.map(({ name }) => name).join(", ");
      return toast(`${model.name} не снимает по референсам. С героем снимают: ${names}`);
    }
    const room = referenceLimit(model);
    const changed = withHero(form.pictureMode === "refs" ? form : { ...form, pictures: [] }, hero, room);
    if (changed) edit({ ...changed, pictureMode: "refs" });
    else toast(`Места для фото больше нет - эта модель берёт до ${room}. Уберите лишние референсы`);
  }

  const [continuedId, setContinuedId] = useState<string | null>(null);
  const [shootOn, isTakingFrame] = useAction(
    async ({ a }: Generation, url: string) => {
      setContinuedId(a.id);
      const frame = await upload(await takeLastFrame(url));
      const maker = findModel(a.model_id);
      if (maker?.media?.i2v && maker.id !== latest.current.modelId) latest.current.setModelId(maker.id);
      editFreely({ pictureMode: "frames", pictures: [frame], prompt: "", heroes: [] });
      toast("Последний кадр стал первым - опишите, что происходит дальше");
    },
    () => toast("Не удалось взять кадр из видео"),
  );

  const gap = firstGap(form);
  const params = paramsToSend(form, model);

  function submit() {
    if (st.busy) return;
    if (gap) toast(gap);
    else void st.generate(form.prompt.trim(), picturesToSend(form, model), params);
  }

  return {
    model,
    form,
    params,
    isComplete: gap === undefined,
    edit,
    addPictures,
    pickPicture: (asLastFrame = false) => void pickFiles().then((files) => addPictures(files, asLastFrame), toast),
    addHero,
    shootOn,
    /** The answer whose last frame is being taken. */
    takingFrameOf: isTakingFrame ? continuedId : null,
    submit,
  };
}
