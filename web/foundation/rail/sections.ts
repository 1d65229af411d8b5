import {
  type Icon,
  IconChat,
  IconCode,
  IconFolder,
  IconGallery,
  IconGlobe,
  IconGrid,
  IconImage,
  IconUser,
  IconVideo,
} from "@/shared/icons";
import type { SubTab } from "@/shared/ui";
import type { ViewKind, ViewState } from "../router/views";

export type Group = "chat" | "studio" | "video" | "sites" | "code" | "heroes" | "media" | "work" | "tools";

interface Section {
  group: Group;
  label: string;
  Icon: Icon;
  hint: string;
}

/** A section's position is the digit of its hotkey. */
export const RAIL_SECTIONS: readonly Section[] = [
  { group: "chat", label: "Чат", Icon: IconChat, hint: "Разговор с нейросетями" },
  { group: "studio", label: "Студия", Icon: IconImage, hint: "Картинки, музыка и озвучка" },
  { group: "video", label: "Видео", Icon: IconVideo, hint: "Студия видео, «Режиссёр», «Нарезка», «Дубляж»" },
  { group: "sites", label: "Сайты", Icon: IconGlobe, hint: "Сделать сайт и опубликовать его" },
  { group: "code", label: "Код", Icon: IconCode, hint: "Редактор и ассистент кода" },
  { group: "heroes", label: "Герои", Icon: IconUser, hint: "Одинаковые герои во всех картинках и роликах" },
  { group: "media", label: "Медиатека", Icon: IconGallery, hint: "Все картинки, видео, музыка и файлы" },
  { group: "work", label: "Проекты", Icon: IconFolder, hint: "Проекты, заметки и задачи по расписанию" },
  {
    group: "tools",
    label: "Ещё",
    Icon: IconGrid,
    hint: "Ассистенты, шаблоны, расшифровка, документы и другие инструменты",
  },
];

/** A tab's id is the command that opens it. */
export const RAIL_SUBSECTIONS: Partial<Record<Group, { label: string; tabs: readonly SubTab[] }>> = {
  studio: {
    label: "Студия",
    tabs: [
      { id: "studio-image", t: "Картинки" },
      { id: "studio-music", t: "Музыка" },
      { id: "studio-voice", t: "Озвучка" },
    ],
  },
  work: {
    label: "Проекты",
    tabs: [
      { id: "projects", t: "Проекты" },
      { id: "notes", t: "Заметки" },
      { id: "tasks", t: "Задачи" },
    ],
  },
  tools: {
    label: "Инструменты",
    tabs: [
      { id: "assistants", t: "Ассистенты", hint: "Каталог ассистентов и свои ассистенты" },
      { id: "library", t: "Шаблоны", hint: "Готовые запросы по профессиям" },
      { id: "transcribe", t: "Расшифровка", hint: "Запись созвона - в текст по участникам" },
      { id: "solve", t: "Задача по фото", hint: "Математика, физика, химия - решение по шагам" },
      { id: "docs", t: "Документы", hint: "Договоры, счета, акты - Word, PDF, Excel" },
      { id: "arena", t: "Арена", hint: "Две случайные модели отвечают вслепую" },
      { id: "slides", t: "Слайды", hint: "Презентация PowerPoint по теме" },
      { id: "track", t: "Трек под ключ", hint: "Песня, обложка и клип по шагам" },
      { id: "sellerbot", t: "ИИ-продавец", hint: "Откроется на сайте в браузере - уже со входом", ext: true },
    ],
  },
};

export function groupOfView(kind: ViewKind): Group {
  if (kind === "projects" || kind === "notes" || kind === "tasks") return "work";
  return RAIL_SECTIONS.find(({ group }) => group === kind)?.group ?? "tools";
}

/** The command that opens the sub-section a view shows; null in a section that has none. */
export function subsectionOfView(view: ViewState): string | null {
  if (view.kind === "studio") return `studio-${view.media}`;
  if (view.kind === "video") return view.tab === "create" ? "video" : `video-${view.tab}`;
  return groupOfView(view.kind) in RAIL_SUBSECTIONS ? view.kind : null;
}

/** What the screen of a view is called: its tab where its section has tabs, else its section. */
export function labelOfView(view: ViewState): string | undefined {
  const group = groupOfView(view.kind);
  const subsection = subsectionOfView(view);
  const tab = RAIL_SUBSECTIONS[group]?.tabs.find(({ id }) => id === subsection);
  return tab?.t ?? RAIL_SECTIONS.find((section) => section.group === group)?.label;
}

const memoryKey = (group: Group) => `rail_sub_${group}`;

export function rememberSubsection(view: ViewState): void {
  const subsection = subsectionOfView(view);
  if (subsection) localStorage.setItem(memoryKey(groupOfView(view.kind)), subsection);
}

/** The command that enters a section: its remembered sub-section, else its first, else the one of its own name. */
export function entryCommand(group: Exclude<Group, "chat">): string {
  return localStorage.getItem(memoryKey(group)) ?? RAIL_SUBSECTIONS[group]?.tabs[0]?.id ?? group;
}
