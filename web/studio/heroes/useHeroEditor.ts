import { useState } from "react";
import { pickOneFile } from "@/shared/desktop";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useAction } from "@/shared/hooks";
import { drawSheet, saveHero, uploadHeroPhotos } from "./api";
import { fieldsToSave, type HeroDraft, MAX_PHOTOS, sheetRequest } from "./draft";
import type { Hero } from "./types";

const HERO_REF_EXTENSIONS = ["jpg", "jpeg", "png", "webp", "heic", "heif", "mp4", "mov", "webm", "m4v"];

export type HeroEditorState = ReturnType<typeof useHeroEditor>;

export function useHeroEditor(hero: Hero | null, start: () => HeroDraft, onSaved: (hero: Hero) => void) {
  const [draft, setDraft] = useState(start);
  const [error, setError] = useState<ErrorInfo | null>(null);
  const [uploadPercent, setUploadPercent] = useState<number | null>(null);
  const edit = (change: Partial<HeroDraft>) => setDraft((current) => ({ ...current, ...change }));
  const showError = (thrown: unknown) => setError(errorInfo(thrown));

  const [addPhotos, isAdding] = useAction(async () => {
    const picked = await pickOneFile("Фото или видео героя", {
      name: "Фото или видео",
      extensions: HERO_REF_EXTENSIONS,
    });
    if (!picked) return;
    setError(null);
    setUploadPercent(0);
    const added = await uploadHeroPhotos(picked, setUploadPercent);
    edit({ photos: [...draft.photos, ...added].slice(0, MAX_PHOTOS) });
  }, showError);
  // Progress may be reported after the upload has ended, so only the action's own end hides it.
  if (!isAdding && uploadPercent !== null) setUploadPercent(null);

  const [draw, isDrawing] = useAction(async () => {
    setError(null);
    const { url, look } = await drawSheet(sheetRequest(draft));
    edit({ sheet: url, ...(look && { look }) });
  }, showError);

  const [save, isSaving] = useAction(async () => {
    setError(null);
    onSaved(await saveHero(fieldsToSave(draft, !hero), hero?.id));
  }, showError);

  return {
    draft,
    edit,
    error,
    uploadPercent,
    isDrawing,
    isSaving,
    busy: isAdding || isDrawing || isSaving,
    addPhotos,
    draw,
    save,
    // A sheet drawn from other photos, or for the other kind, no longer shows this hero.
    removePhoto: (position: number) => edit({ photos: draft.photos.filter((_, i) => i !== position), sheet: null }),
    switchKind: (kind: Hero["kind"]) => kind !== draft.kind && edit({ kind, sheet: null, look: "" }),
  };
}
