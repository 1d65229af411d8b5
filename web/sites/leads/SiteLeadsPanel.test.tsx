import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import { collectEvents, fakeService } from "@/shared/testing";
import type { SiteLead } from "./api";
import { SiteLeadsPanel } from "./SiteLeadsPanel";

const saved = { settings: { leads: { email: "owner@example.com" } }, slots: { biz: true, theme: true, leads: true } };

const aLead = (values: Partial<SiteLead>): SiteLead => ({
  id: "l1",
  data: {},
  createdAt: Date.UTC(2026, 2, 5, 9, 14),
  read: true,
  spam: false,
  ...values,
});

function showPanel(leads: SiteLead[] = [], routes: Parameters<typeof fakeService>[0] = {}) {
  const service = fakeService({
    "GET /api/sites/settings": saved,
    "GET /api/sites/leads": { leads, unread: 0, tgLinked: false },
    "POST /api/sites/settings": {},
    ...routes,
  });
  render(<SiteLeadsPanel chatId="c" ver={0} busy={false} send={vi.fn()} onUnread={vi.fn()} />);
  return service;
}

afterEach(() => vi.useRealTimers());

it("saves where leads go only when that changes, and not before the settings have come", async () => {
  const service = showPanel();
  const toasts = collectEvents("toast");
  // An on and off setting that takes effect at once: the shared switch, no check box.
  expect(screen.queryAllByRole("checkbox")).toEqual([]);
  const telegram = () => screen.getByRole<HTMLButtonElement>("switch", { name: "В Telegram" });
  expect([telegram().disabled, telegram().getAttribute("aria-checked")]).toEqual([true, "true"]);
  expect(screen.getByPlaceholderText<HTMLInputElement>("zayavki@example.ru").disabled).toBe(true);
  const email = await screen.findByDisplayValue("owner@example.com");
  fireEvent.change(email, { target: { value: "Owner@Example.com" } });
  fireEvent.blur(email);
  expect(service.sent("POST /api/sites/settings")).toEqual([]);

  await act(async () => telegram().click());
  expect(telegram().getAttribute("aria-checked")).toBe("false");
  expect(service.sent("POST /api/sites/settings").map(({ body }) => body)).toEqual([
    { chatId: "c", patch: { leads: { tg: false, email: "Owner@Example.com" } } },
  ]);
  expect(toasts).toEqual(["Сохранено"]);
});

it("takes only six digits of the code, and confirms no fewer", async () => {
  showPanel([], { "POST /api/sites/settings": { mail: false } });
  const toasts = collectEvents("toast");
  const ask = await screen.findByText("Прислать код");
  await act(async () => ask.click());
  expect(toasts).toEqual(["Почта не настроена - код в логе сервера"]);
  const code = screen.getByLabelText<HTMLInputElement>("Код из письма");
  const confirm = screen.getByText<HTMLButtonElement>("Подтвердить").closest("button");

  fireEvent.change(code, { target: { value: "12ab3" } });
  expect([code.value, confirm?.disabled]).toEqual(["123", true]);
  fireEvent.change(code, { target: { value: "1234567" } });
  expect([code.value, confirm?.disabled]).toEqual(["123456", false]);
  expect(screen.getByText("Прислать ещё раз")).toBeTruthy();
});

it("asks for the bot link on the first load only, and keeps it", async () => {
  vi.useFakeTimers();
  const service = showPanel([], {
    "GET /api/sites/leads": { leads: [], unread: 0, tgLinked: false, tgLink: "https://t.example/bot" },
  });
  await act(() => vi.advanceTimersByTimeAsync(0));
  service.on("GET /api/sites/leads", { leads: [], unread: 0, tgLinked: false });
  await act(() => vi.advanceTimersByTimeAsync(60_000));
  expect(service.sent("GET /api/sites/leads").map(({ url }) => url.search)).toEqual(["?chatId=c&link=1", "?chatId=c"]);
  expect(screen.getByText("Подключить Telegram")).toBeTruthy();
});

it("shows the leads without the form's own fields, and spam apart", async () => {
  showPanel([
    aLead({ id: "a", data: { _token: "x", email: "a@example.com" }, page: "/menu.html", read: false }),
    aLead({ id: "b", data: { name: "Анна" }, page: "/" }),
  ]);
  const untitled = (await screen.findByText("Заявка")).closest("article");
  expect(untitled?.className).toBe("sbp-leads new");
  expect(untitled?.textContent).not.toContain("_token");
  expect(screen.getAllByText(/^Страница /).map(({ textContent }) => textContent)).toEqual(["Страница /menu.html"]);
  expect(screen.getByText("2").className).toBe("sbp-count");
});

it("says that only spam came, with no count beside the heading", async () => {
  showPanel([aLead({ spam: true, spamWhy: ["ссылка", "латиница"], data: { name: "Робот" } })]);
  await screen.findByText("Настоящих заявок пока нет.");
  expect(screen.queryByText("1", { selector: ".sbp-count" })).toBeNull();
  expect(screen.getByText(/^Похоже на спам · 1/)).toBeTruthy();
  expect(screen.getByText("ссылка, латиница")).toBeTruthy();
});
