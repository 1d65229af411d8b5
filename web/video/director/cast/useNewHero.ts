import { useState } from "react";
import { pickOneFile } from "@/shared/desktop";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useAction } from "@/shared/hooks";
import type { Hero } from "@/studio";
import { saveHero, uploadPictures } from "./api";

export const MAX_HERO_PHOTOS = 3;
const HERO_MEDIA_EXTENSIONS = ["jpg", "jpeg", "png", "webp", "heic", "heif", "mp4", "mov", "webm", "m4v"];

export type HeroDraft = Pick<Hero, "name" | "note" | "refs">;
const EMPTY: HeroDraft = { name: "", note: "", refs: [] };

export type NewHero = ReturnType<typeof useNewHero>;

export function useNewHero(onError: (error: ErrorInfo | null) => void, onSaved: (hero: Hero) => void) {
  const [isOpen, setOpen] = useState(false);
  const [draft, setDraft] = useState(EMPTY);
  const [uploadPercent, setUploadPercent] = useState<number | null>(null);
  const change = (fields: Partial<HeroDraft>) => setDraft((now) => ({ ...now, ...fields }));
  const fail = (error: unknown) => onError(errorInfo(error));

  const [addPictures] = useAction(async () => {
    const filter = { name: "Фото или видео", extensions: HERO_MEDIA_EXTENSIONS };
    const picked = await pickOneFile("Фото или видео героя", filter);
    if (!picked) return;
    onError(null);
    setUploadPercent(0);
    const added = await uploadPictures(picked, setUploadPercent).finally(() => setUploadPercent(null));
    setDraft((now) => ({ ...now, refs: [...now.refs, ...added].slice(0, MAX_HERO_PHOTOS) }));
  }, fail);

  const [save, isSaving] = useAction(async () => {
    onError(null);
    onSaved(await saveHero({ name: draft.name.trim(), refs: draft.refs, note: draft.note.trim() }));
    setOpen(false);
    setDraft(EMPTY);
  }, fail);

  return {
    /** Null while the form is closed. */
    draft: isOpen ? draft : null,
    uploadPercent,
    isSaving,
    isBusy: isSaving || uploadPercent !== null,
    change,
    addPictures,
    save,
    open: () => setOpen(true),
    cancel() {
      setOpen(false);
      change({ refs: [] });
      onError(null);
    },
  };
}
