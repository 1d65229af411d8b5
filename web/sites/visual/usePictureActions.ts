import { useState } from "react";
import { isPicture, pickFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { upload } from "@/shared/service";
import { promptDialog } from "@/shared/ui";
import { drawPicture, quotePicture } from "../editor/api";
import type { PictureSelection } from "../preview/protocol";
import { photoPath, ratioFor } from "./pictures";
import type { VisualEdits } from "./useVisualEdits";

const SHORTEST_PROMPT = 3;

/** Asks what to draw, naming the price. Null when there is nothing to draw. */
async function askPrompt(chatId: string, picture: PictureSelection, ratio: string): Promise<string | null> {
  const { ok, why, credits, left } = await quotePicture(chatId);
  if (!ok) {
    toast(why || "Картинки сейчас недоступны");
    return null;
  }
  const answer = await promptDialog(`Что нарисовать (формат ${ratio}) - ${credits} кр., осталось ${left}`, {
    value: picture.gen || picture.alt,
    placeholder: "Например: уютный зал кофейни утром",
    ok: `Нарисовать за ${credits} кр.`,
  });
  const prompt = answer?.trim() ?? "";
  return prompt.length < SHORTEST_PROMPT ? null : prompt;
}

/** The two ways to a new picture: a file, or a drawing by the service. */
export function usePictureActions(chatId: string, { awaitPicture, setPicture }: VisualEdits) {
  const [drawing, setDrawing] = useState(false);

  const [replace, replacing] = useAction(async ({ i }: PictureSelection) => {
    const file = (await pickFiles()).find(isPicture);
    if (!file) return;
    const stored = await awaitPicture(upload(file, { chatId }));
    setPicture(i, { ...stored, name: photoPath(stored.name, Date.now()) });
  });

  const [draw] = useAction(async (picture: PictureSelection) => {
    const ratio = ratioFor(picture);
    const prompt = await askPrompt(chatId, picture, ratio);
    if (!prompt) return;
    setDrawing(true);
    try {
      const { name, url, size, w, h, credits, left } = await awaitPicture(drawPicture(chatId, prompt, ratio));
      setPicture(picture.i, { name, type: "image/webp", url, size, gen: true }, { prompt, ratio, w, h });
      toast(`Готово - ${credits} кр., осталось ${left}. Нажмите «Сохранить»`);
    } finally {
      setDrawing(false);
    }
  });

  return { replace, replacing, draw, drawing };
}
