import { type MenuItem, popupMenu, saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { downloadExport } from "../api";

const REPORT_PREFIX = "report-";

const FORMATS: MenuItem[] = [
  { id: "report-pdf", text: "Отчёт PDF" },
  { id: "report-docx", text: "Отчёт Word" },
  "-",
  { id: "docx", text: "Word (.docx)" },
  { id: "md", text: "Markdown (.md)" },
  { id: "csv", text: "Таблица в Excel (.csv)" },
];

async function exportAnswer(answerId: string, format: string): Promise<void> {
  const isReport = format.startsWith(REPORT_PREFIX);
  const name = isReport ? `Отчёт Тевло.${format.slice(REPORT_PREFIX.length)}` : `Ответ Тевло.${format}`;
  if (isReport) toast("Собираем отчёт…");
  if (await saveBytesAs(await downloadExport(answerId, format), name)) toast("Сохранено");
}

export function showExportMenu(answerId: string, at: { x: number; y: number }): void {
  popupMenu(FORMATS, (format) => exportAnswer(answerId, format).catch(toast), at).catch(toast);
}
