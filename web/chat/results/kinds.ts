import { IconCode, IconDoc, IconGlobe, IconGrid, IconImage } from "@/shared/icons";

export const RESULT_KINDS = {
  html: { word: "страница", Icon: IconGlobe },
  svg: { word: "рисунок", Icon: IconImage },
  code: { word: "код", Icon: IconCode },
  doc: { word: "документ", Icon: IconDoc },
  table: { word: "таблица", Icon: IconGrid },
};
