import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, it, vi } from "vitest";
import { pickFiles } from "@/shared/desktop";
import { collectEvents, fakeService } from "@/shared/testing";
import { SiteIconEditor } from "./SiteIconEditor";
import { SiteTabPreview } from "./SiteTabPreview";

vi.mock(import("@/shared/desktop"), async (original) => ({ ...(await original()), pickFiles: vi.fn() }));

const COLORS = ["#121212", "#F5F0E8", "#2563EB"];

async function showEditor(published = false, title = "Зерно") {
  const service = fakeService({
    "GET /api/sites/icon": ({ url }) =>
      url.searchParams.get("format") === "json"
        ? { spec: { kind: "default" }, custom: false, colors: COLORS }
        : new Response(new Uint8Array([137, 80, 78, 71])),
    "POST /api/sites/icon": { ok: true },
  });
  render(<SiteIconEditor chatId="c" title={title} host="zerno.sites.example" published={published} />);
  await screen.findByText(/пока стоит первая буква названия/);
  return service;
}

const letterRequests = (service: ReturnType<typeof fakeService>) =>
  service.sent("POST /api/sites/icon").map(({ body }) => body);

it.each([
  ["#F5F0E8", "#121212", false, "Иконка обновлена"],
  ["#2563EB", "#FFFFFF", true, "Иконка обновлена. Нажмите «Обновить сайт», чтобы иконка появилась в интернете"],
])("puts the letter on %s in %s, and says %j", async (bg, fg, published, said) => {
  const service = await showEditor(published);
  const toasts = collectEvents("toast");
  fireEvent.click(screen.getByText("Из буквы"));
  await act(async () => (await screen.findByLabelText(`Фон ${bg}`)).click());
  expect(letterRequests(service)).toEqual([{ text: "З", bg, fg, shape: "round" }]);
  expect(toasts).toEqual([said]);
});

it("sends no empty letter", async () => {
  const service = await showEditor();
  fireEvent.click(screen.getByText("Из буквы"));
  const letter = await screen.findByDisplayValue("З");
  fireEvent.change(letter, { target: { value: "  " } });
  await act(async () => fireEvent.blur(letter));
  expect(letterRequests(service)).toEqual([]);
});

it("uploads the first picture among the chosen files", async () => {
  const service = await showEditor();
  const file = (name: string, type: string) => ({ name, type, data: new Uint8Array([1]) });
  vi.mocked(pickFiles).mockResolvedValueOnce([file("a.pdf", "application/pdf"), file("logo.svg", "text/plain")]);
  await act(async () => screen.getByText("Загрузить картинку").click());
  const [upload] = service.sent("POST /api/sites/icon");
  expect(upload?.body).toEqual([["file", expect.objectContaining({ name: "logo.svg", type: "image/svg+xml" })]]);
});

it.each([
  ["Зерно", "Зерно", null],
  ["Зерно и мёд у дома", "Зерно и мёд…", "Зерно и мёд у дома"],
  ["Зерноимёдудома", "Зерноимёдуд…", "Зерноимёдудома"],
])(
  "names the site %j under its icon on a phone as %j, with the whole name as a tooltip: %j",
  async (title, shown, tip) => {
    await showEditor(false, title);
    const name = document.querySelector(".sp-icon-home .ellipsis");
    expect([name?.textContent, name?.getAttribute("title")]).toEqual([shown, tip]);
  },
);

it("tells the whole name of the site in the tooltip of its browser tab, which cuts a long one", () => {
  fakeService({ "GET /api/sites/icon": new Response(new Uint8Array([137, 80, 78, 71])) });
  render(<SiteTabPreview chatId="c" title="Кофейня «Зерно и мёд» у самого моря" />);
  expect(screen.getByText("Кофейня «Зерно и мёд» у самого моря").closest("[title]")?.getAttribute("title")).toBe(
    "Кофейня «Зерно и мёд» у самого моря\nТак сайт выглядит во вкладке браузера",
  );
});
