import { fireEvent, render, screen, within } from "@testing-library/react";
import { expect, it, vi } from "vitest";
import { updateChats } from "@/shared/store";
import { aChat, collectEvents, fakeService, reply } from "@/shared/testing";
import { siteStatus } from "../status";
import type { Site, SiteHost } from "../types";
import { SiteStorageMeter } from "./SiteStorageMeter";
import { SitesHome } from "./SitesHome";

const host = (kind: SiteHost["kind"], status: SiteHost["status"], name = `${kind}.example`): SiteHost => ({
  kind,
  host: name,
  url: `https://${name}/`,
  status,
});

const aSite = (values: Partial<Site> = {}): Site => ({
  id: "s1",
  name: "zerno",
  url: "https://zerno.sites.example/",
  status: "on",
  chatId: "c1",
  hosts: [],
  ...values,
});

it.each([
  ["no site", undefined, "draft", "Черновик"],
  [
    "a site taken off whose address works",
    aSite({ status: "off", hosts: [host("free", "live")] }),
    "off",
    "Снят с публикации",
  ],
  ["a failed free address", aSite({ hosts: [host("free", "error")] }), "error", "Ошибка"],
  ["a free address issuing its certificate", aSite({ hosts: [host("free", "cert")] }), "cert", "Выпускаем сертификат"],
  ["a free address waiting", aSite({ hosts: [host("free", "dns")] }), "cert", "Выпускаем сертификат"],
  [
    "a failing own domain beside a live free one",
    aSite({ hosts: [host("own", "error"), host("free", "live")] }),
    "live",
    "Опубликован",
  ],
  ["only an own domain in DNS", aSite({ hosts: [host("own", "dns")] }), "live", "Опубликован"],
])("shows %s as its status", (_, site, kind, text) => {
  expect(siteStatus(site)).toEqual({ kind, text });
});

function showHome(count: number, sites: Site[] | Response = []) {
  const chats = Array.from({ length: count }, (_, n) =>
    aChat({ id: `c${n + 1}`, title: `Сайт ${n + 1}`, kind: "site", updated_at: Date.UTC(2026, 2, 5, 12) }),
  );
  updateChats(() => [aChat({ id: "talk", title: "Разговор" }), ...chats]);
  fakeService({
    "GET /api/chats": { chats },
    "GET /api/sites": sites instanceof Response ? () => sites : { sites, domain: "sites.example" },
    "GET /api/sites/storage": reply(500),
  });
  const onOpen = vi.fn();
  const onNew = vi.fn();
  render(<SitesHome onOpen={onOpen} onNew={onNew} />);
  return { onOpen, onNew };
}

it.each([
  [1, 1, "1 сайт · опубликовано 1"],
  [21, 0, "21 сайт"],
  [3, 2, "3 сайта · опубликовано 2"],
  [11, 0, "11 сайтов"],
])("counts %i site chats with %i live in the header", async (count, live, summary) => {
  const sites = Array.from({ length: live }, (_, n) => aSite({ id: `s${n}`, chatId: `c${n + 1}` }));
  showHome(count, sites);
  await screen.findByText(summary);
  expect(screen.getAllByRole("listitem").filter((row) => row.matches(".shx-row"))).toHaveLength(count);
});

it("greets a user without sites and offers the empty card", async () => {
  showHome(0);
  await screen.findByText("Бесплатный адрес на sites.example с HTTPS при публикации, свой домен - в пару кликов.");
  expect(screen.getByText("сайт для бизнеса - словами, за минуту")).toBeDefined();
  expect(screen.getByText("Пока ни одного сайта")).toBeDefined();
});

it("shows the own domain of a row, and a browser button only for a live site", async () => {
  const own = aSite({ hosts: [host("free", "live", "zerno.sites.example"), host("own", "dns", "zerno.ru")] });
  const issuing = aSite({ id: "s2", chatId: "c2", hosts: [host("free", "cert", "kofe.sites.example")] });
  const { onOpen } = showHome(2, [own, issuing]);
  const [first, second] = (await screen.findAllByText(/· изменён 5 марта/)).map((line) => line.closest("li"));
  expect(within(first as HTMLElement).getByText("zerno.ru")).toBeDefined();
  const open = vi.spyOn(window, "open").mockReturnValue(null);
  fireEvent.click(within(first as HTMLElement).getByLabelText("Открыть zerno.ru в браузере"));
  expect(open).toHaveBeenCalledWith(expect.stringMatching(/^https:\/\/zerno\.ru\/?$/), "_blank", "noopener");
  expect(within(second as HTMLElement).getByText("Выпускаем сертификат")).toBeDefined();
  expect(within(second as HTMLElement).queryByLabelText(/в браузере$/)).toBeNull();
  fireEvent.click(within(second as HTMLElement).getByText("Открыть"));
  expect(onOpen.mock.calls).toEqual([["c2"]]);
});

it("shows no row as a draft without an address when the site list fails, and loads it again", async () => {
  const toasts = collectEvents("toast");
  showHome(1, Response.json({ error: "Сервис недоступен" }, { status: 503 }));
  await screen.findByText("Сервис недоступен");
  expect(screen.queryByText("Черновик")).toBeNull();
  expect(screen.queryByText(/адреса пока нет/)).toBeNull();
  expect(screen.queryByText("Пока ни одного сайта")).toBeNull();
  expect(screen.getByText("Сайты").nextElementSibling).toBeNull();
  expect(toasts).toEqual([]);

  fakeService({
    "GET /api/chats": { chats: [aChat({ id: "c1", title: "Сайт 1", kind: "site" })] },
    "GET /api/sites": { sites: [aSite({ chatId: "c1" })] },
  });
  fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
  await screen.findByText("1 сайт · опубликовано 1");
});

it("selects the first bracket of a chosen template, and forgets the template once the user types", async () => {
  const { onNew } = showHome(0);
  const field = screen.getByRole<HTMLTextAreaElement>("textbox");
  const cafe = screen.getByRole("button", { name: /Кафе и меню/ });
  fireEvent.click(cafe);
  expect(field.value.slice(field.selectionStart, field.selectionEnd)).toBe("[название]");
  expect(document.activeElement).toBe(field);
  expect(cafe.getAttribute("aria-pressed")).toBe("true");
  expect(screen.getByText(/^Замените \[скобки\]/)).toBeDefined();

  fireEvent.change(field, { target: { value: "   " } });
  expect(cafe.getAttribute("aria-pressed")).toBe("false");
  fireEvent.keyDown(field, { key: "Enter", ctrlKey: true });
  expect(screen.getByText<HTMLButtonElement>("Сделать сайт").closest("button")?.disabled).toBe(true);
  fireEvent.change(field, { target: { value: "  Сайт пекарни " } });
  fireEvent.keyDown(field, { key: "Enter", metaKey: true });
  fireEvent.click(screen.getByText("Пустой проект"));
  expect(onNew.mock.calls).toEqual([["Сайт пекарни"], [""]]);
});

it.each([
  [{ label: "0 МБ из 0 МБ", used: 0, quota: 0, level: "ok" }, "100"],
  [{ label: "150 МБ из 100 МБ", used: 150, quota: 100, level: "full", warn: "Место закончилось" }, "100"],
  [{ label: "50 МБ из 200 МБ", used: 50, quota: 200, level: "ok" }, "25"],
])("fills the storage bar for %j", async (storage, percent) => {
  fakeService({ "GET /api/sites/storage": storage });
  const { container } = render(<SiteStorageMeter />);
  expect((await screen.findByRole("progressbar")).getAttribute("aria-valuenow")).toBe(percent);
  await screen.findByText(storage.label);
  expect(container.firstElementChild?.className).toBe(`sh-space ${storage.level}`);
  expect(screen.queryByText("Место закончилось") !== null).toBe("warn" in storage);
});

it("hides the storage meter when its request fails", async () => {
  const service = fakeService({ "GET /api/sites/storage": reply(500) });
  const { container } = render(<SiteStorageMeter />);
  await vi.waitFor(() => expect(service.sent()).toHaveLength(1));
  await vi.waitFor(() => expect(container.innerHTML).toBe(""));
});
