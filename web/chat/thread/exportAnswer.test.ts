import { expect, test, vi } from "vitest";
import { errorText } from "@/shared/errors";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { showExportMenu } from "./exportAnswer";

const REPORT = ["Собираем отчёт…", "Сохранено"];

test.each([
  ["report-pdf", "Отчёт Тевло.pdf", REPORT],
  ["report-docx", "Отчёт Тевло.docx", REPORT],
  ["docx", "Ответ Тевло.docx", ["Сохранено"]],
  ["md", "Ответ Тевло.md", ["Сохранено"]],
  ["csv", "Ответ Тевло.csv", ["Сохранено"]],
])("an answer exported as %s is saved as %j", async (format, name, said) => {
  const service = fakeService({ "GET /api/export/a": new Response("байты") });
  const saved: string[] = [];
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
    saved.push(this.download);
  });
  const menus = collectEvents("fake-menu");
  const toasts = collectEvents("toast");
  showExportMenu("a", { x: 1, y: 2 });
  await vi.waitFor(() => expect(menus).toHaveLength(1));
  expect(menus[0]?.items.map((item) => (item === "-" ? item : item.id))).toEqual([
    "report-pdf",
    "report-docx",
    "-",
    "docx",
    "md",
    "csv",
  ]);

  menus[0]?.onPick(format);
  await vi.waitFor(() => expect(saved).toEqual([name]));
  expect(service.sent("GET /api/export/a").map(({ url }) => url.search)).toEqual([`?f=${format}`]);
  expect(toasts).toEqual(said);
});

test("a failed export says why and saves nothing", async () => {
  fakeService({ "GET /api/export/a": reply(500, { error: "Экспорт недоступен" }) });
  const click = vi.spyOn(HTMLAnchorElement.prototype, "click");
  const menus = collectEvents("fake-menu");
  const toasts = collectEvents("toast");
  showExportMenu("a", { x: 1, y: 2 });
  await vi.waitFor(() => expect(menus).toHaveLength(1));
  menus[0]?.onPick("md");
  await vi.waitFor(() => expect(toasts.map(errorText)).toEqual(["Экспорт недоступен"]));
  expect(click).not.toHaveBeenCalled();
});
