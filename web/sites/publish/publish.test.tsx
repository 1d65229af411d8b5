import { act, cleanup, fireEvent, render, renderHook, screen, within } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import { aMessage, fakeService } from "@/shared/testing";
import { BusinessDataPanel } from "../business/BusinessDataPanel";
import { SiteSeoPanel } from "../seo/SiteSeoPanel";
import type { Site, SitePublishInfo } from "../types";
import { SitePublishDialog } from "./SitePublishDialog";
import { useLabel } from "./useLabel";

const stored = (title: string) => ({ settings: { seo: { title } }, slots: {} });

afterEach(() => vi.useRealTimers());

it("drops the answer about a label that has been erased since", async () => {
  vi.useFakeTimers();
  let answer = (_reply: object) => {};
  const service = fakeService({
    "GET /api/sites/name": () =>
      new Promise((resolve) => {
        answer = resolve;
      }),
  });
  const { result } = renderHook(useLabel);
  act(() => result.current.type("M"));
  act(() => result.current.type("Moy салон-1"));
  await act(() => vi.advanceTimersByTimeAsync(300));
  expect(service.sent().map(({ url }) => url.search)).toEqual(["?name=moy-1"]);

  act(() => result.current.type(""));
  answer({ ok: true });
  await act(() => vi.advanceTimersByTimeAsync(300));
  expect(result.current.answer).toBeNull();
});

it("locks the search form until it is loaded, and keeps what was typed across a reload", async () => {
  const service = fakeService({ "GET /api/sites/settings": stored("Старый") });
  const { rerender } = render(<SiteSeoPanel chatId="c" ver={0} title="Сайт" />);
  fireEvent.click(screen.getByText("Настроить"));
  expect(screen.getByText<HTMLButtonElement>("Сохранить").disabled).toBe(true);
  fireEvent.change(await screen.findByDisplayValue("Старый"), { target: { value: "Новый" } });

  service.on("GET /api/sites/settings", stored("Чужой"));
  rerender(<SiteSeoPanel chatId="c" ver={1} title="Сайт" />);
  await vi.waitFor(() => expect(service.sent("GET /api/sites/settings")).toHaveLength(2));
  await act(() => new Promise((settled) => setTimeout(settled)));
  expect(screen.getByPlaceholderText<HTMLInputElement>("Сайт").value).toBe("Новый");
});

it("does not rewrite a page that has visual edits pending", async () => {
  const service = fakeService({ "GET /api/sites/settings": stored("") });
  render(
    <BusinessDataPanel chatId="c" ver={0} busy={false} send={vi.fn()} onEdit={vi.fn()} mayRewrite={() => false} />,
  );
  const save = await screen.findByText("Сохранить на сайте");
  await act(async () => save.click());
  expect(service.sent("POST /api/sites/settings")).toEqual([]);
});

it.each([
  ["main.py", {}, "Сначала соберите сайт в чате."],
  ["INDEX.HTM", {}, "Иконка сайта"],
  ["index.html", { soon: true }, "Публикация сайтов скоро"],
])("opens the dialog for a chat with %s and %j", async (path, info, shown) => {
  fakeService({ "GET /api/sites": { site: null, domain: "sites.example", ...info } });
  const msgs = [aMessage({ content: `\`\`\`text path=${path}\n1\n\`\`\`` })];
  render(<SitePublishDialog chatId="c" msgs={msgs} onClose={vi.fn()} />);
  await screen.findByText(shown);
  expect(screen.queryByText("Иконка сайта") !== null).toBe(shown === "Иконка сайта");
});

const ownSite = (values: Partial<Site> = {}): Site => ({
  id: "s1",
  name: "zerno",
  url: "https://zerno.sites.example/",
  status: "on",
  hosts: [{ kind: "free", host: "zerno.sites.example", url: "https://zerno.sites.example/", status: "live" }],
  ...values,
});

function openDialog(info: Partial<SitePublishInfo>, routes: Parameters<typeof fakeService>[0] = {}) {
  const service = fakeService({ "GET /api/sites": { site: null, domain: "sites.example", ...info }, ...routes });
  render(
    <SitePublishDialog
      chatId="c"
      msgs={[aMessage({ content: "```html path=index.html\n1\n```" })]}
      onClose={vi.fn()}
    />,
  );
  return service;
}

it("filters the label as it is typed, and shows only the answer about the latest one", async () => {
  const answers = new Map<string, (reply: object) => void>();
  openDialog(
    {},
    {
      "GET /api/sites/name": ({ url }) =>
        new Promise((resolve) => answers.set(url.searchParams.get("name") ?? "", resolve)),
    },
  );
  const field = await screen.findByPlaceholderText<HTMLInputElement>("moy-salon");
  const publish = () => screen.getByText<HTMLButtonElement>("Опубликовать").closest("button")?.disabled;
  fireEvent.change(field, { target: { value: "Moy Салон_1!" } });
  expect(field.value).toBe("moy1");
  await vi.waitFor(() => expect(answers.has("moy1")).toBe(true));
  fireEvent.change(field, { target: { value: "moy1-kafe" } });
  await vi.waitFor(() => expect(answers.has("moy1-kafe")).toBe(true));
  await act(async () => answers.get("moy1-kafe")?.({ ok: true }));
  await act(async () => answers.get("moy1")?.({ ok: false, error: "Этот адрес занят" }));
  expect(screen.getByText("Свободен")).toBeDefined();
  expect(screen.queryByText("Этот адрес занят")).toBeNull();
  expect(publish()).toBe(false);

  fireEvent.change(field, { target: { value: "" } });
  expect(screen.getByText("Латинские буквы, цифры и дефис")).toBeDefined();
  expect(publish()).toBe(true);
  fireEvent.change(field, { target: { value: "a".repeat(50) } });
  expect(field.value).toBe("a".repeat(40));
});

it.each([
  ["own", "dns", ["Ждём запись DNS.", "Проверить", "Отключить"], ["Проверить снова", "Тип"]],
  ["own", "error", ["A-запись не та", "Проверить снова", "Отключить"], ["Проверить"]],
  ["bought", "dns", ["Домен зарегистрирован, ждём", "Ждём DNS"], ["Проверить", "Отключить"]],
  ["bought", "error", ["A-запись не та", "Проверить снова"], ["Отключить"]],
] as const)("offers what fits an attached %s domain in %s", async (kind, status, shown, hidden) => {
  const attached = { kind, host: "zerno.ru", url: "https://zerno.ru/", status, error: "A-запись не та", records: [] };
  openDialog({ site: ownSite({ hosts: [...ownSite().hosts, attached] }), buyDomains: true });
  const card = (await screen.findByText("zerno.ru", { selector: "button" })).closest(".sp-host") as HTMLElement;
  const section = card.parentElement as HTMLElement;
  for (const text of shown) expect(within(section).getAllByText(new RegExp(`^${text}`)).length).toBeGreaterThan(0);
  for (const text of hidden) expect(within(section).queryByText(text)).toBeNull();
  expect(card.className).toBe(`sp-host ${status}`);
  expect(card.querySelector(".sp-badge")?.classList.contains(status)).toBe(true);
  expect(screen.getByText("К сайту уже подключён домен zerno.ru.")).toBeDefined();
});

it("attaches an own domain of four characters, not of three", async () => {
  const service = openDialog({ site: ownSite() }, { "POST /api/sites/s1": { site: ownSite() } });
  const field = await screen.findByLabelText("Свой домен");
  const attach = screen.getByText<HTMLButtonElement>("Подключить");
  fireEvent.change(field, { target: { value: "  a.r  " } });
  fireEvent.keyDown(field, { key: "Enter" });
  expect(attach.disabled).toBe(true);
  fireEvent.change(field, { target: { value: " a.ru" } });
  fireEvent.keyDown(field, { key: "Enter" });
  await vi.waitFor(() =>
    expect(service.sent("POST /api/sites/s1").map(({ body }) => body)).toEqual([{ action: "attach", domain: " a.ru" }]),
  );
});

it("asks before deleting, mentions a bought domain, and follows a reply that leads to the browser", async () => {
  const confirm = vi.spyOn(window, "confirm").mockReturnValue(true);
  const open = vi.spyOn(window, "open").mockReturnValue(null);
  const site = ownSite({ order: { status: "registered", domain: "zerno.ru" } });
  openDialog({ site, soon: true }, { "POST /api/sites/s1": { url: "https://pay.example/1" } });
  fireEvent.click(await screen.findByText("Удалить"));
  await vi.waitFor(() => expect(open).toHaveBeenCalledWith("https://pay.example/1", "_blank", "noopener"));
  expect(confirm).toHaveBeenCalledWith(
    "Удалить сайт zerno из интернета? Адрес освободится, а сам проект с чатом останется здесь. Купленный домен останется вашим.",
  );
  expect(screen.getByText("Снять с публикации")).toBeDefined();
  expect(screen.queryByText("Публикация сайтов скоро")).toBeNull();
});

it("lists the offers of a search, of which only the buyable can be chosen", async () => {
  const offers = [
    { domain: "zerno.ru", buyable: true, price: 1390, renew: 1990 },
    { domain: "zerno24.ru", buyable: false, price: null, renew: 0, note: "занят" },
    { domain: "zerno.su", buyable: false, price: null, renew: 0 },
  ];
  openDialog({ site: ownSite(), buyDomains: false });
  await screen.findByText("Покупка доменов скоро - пока подключите свой.");
  cleanup();
  openDialog({ site: ownSite({ buyDomains: true }), buyDomains: false }, { "GET /api/sites/domains": { offers } });
  fireEvent.change(await screen.findByLabelText("Поиск домена"), { target: { value: "zerno" } });
  fireEvent.click(screen.getByText("Найти"));
  const offer = (domain: string) => screen.getByText(domain).closest("button") as HTMLButtonElement;
  await screen.findByText("zerno.ru");
  expect(offer("zerno.ru").textContent?.replace(/\s/g, " ")).toBe("zerno.ru1 390 ₽ за годпродление 1 990 ₽ в год");
  expect([offer("zerno24.ru").textContent, offer("zerno.su").textContent]).toEqual([
    "zerno24.ruзанят",
    "zerno.suнедоступен",
  ]);
  expect([offer("zerno24.ru").disabled, offer("zerno.su").disabled]).toEqual([true, true]);
  fireEvent.click(offer("zerno.ru"));
  expect(screen.getByText("Администратор домена zerno.ru")).toBeDefined();
});
