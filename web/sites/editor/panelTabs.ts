/** In the order of their buttons. */
export const SITE_PANEL_TABS = [
  { id: "biz", label: "Данные" },
  { id: "theme", label: "Оформление" },
  { id: "leads", label: "Заявки" },
  { id: "history", label: "История" },
  { id: "pub", label: "Публикация" },
] as const;

export type PanelTab = (typeof SITE_PANEL_TABS)[number]["id"];
