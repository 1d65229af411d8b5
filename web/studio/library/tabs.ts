export const LIBRARY_TABS = [
  ["", "Все"],
  ["image", "Картинки"],
  ["video", "Видео"],
  ["audio", "Аудио"],
  ["file", "Файлы"],
] as const;

export type LibraryTab = (typeof LIBRARY_TABS)[number][0];
export type StudioKind = "image" | "video" | "music";

export const readTab = (stored: string | null): LibraryTab => LIBRARY_TABS.find(([key]) => key === stored)?.[0] ?? "";

export const LIBRARY_EMPTY_TEXTS: Record<LibraryTab, string> = {
  "": "Здесь появится всё, что вы создадите или загрузите: картинки, видео, музыка, озвучка и файлы из чатов.",
  image: "Картинок пока нет. Нарисуйте первую в студии картинок - она сразу появится здесь.",
  video: "Видео пока нет. Ролики из студии видео, «Режиссёра», нарезки и дубляжа соберутся здесь.",
  audio: "Аудио пока нет. Песни и озвучка, которые вы создадите, появятся здесь.",
  file: "Файлов пока нет. Документы, которые вы прикрепляете к запросам, будут здесь.",
};

export const LIBRARY_EMPTY_ACTIONS: Partial<Record<LibraryTab, { kind: StudioKind; label: string }>> = {
  "": { kind: "image", label: "Нарисовать картинку" },
  image: { kind: "image", label: "Нарисовать картинку" },
  video: { kind: "video", label: "Открыть «Видео»" },
  audio: { kind: "music", label: "Создать песню" },
};
