import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { IconPencil, IconSparkle } from "@/shared/icons";
import { resetStore } from "@/shared/store";
import { aChat, aMessage, expectBackOnceOnline, type FakeService, fakeService, reply } from "@/shared/testing";
import { BusinessDataPanel } from "./business/BusinessDataPanel";
import { SiteDesignPanel } from "./design/SiteDesignPanel";
import { SiteEditor } from "./editor/SiteEditor";
import { SitesHome } from "./home/SitesHome";
import { SiteLeadsPanel } from "./leads/SiteLeadsPanel";
import { SitePublishDialog } from "./publish/SitePublishDialog";
import { SiteSeoPanel } from "./seo/SiteSeoPanel";
import type { Site } from "./types";

const live: Site = {
  id: "s1",
  name: "zerno",
  url: "https://zerno.sites.example/",
  status: "on",
  chatId: "c",
  hosts: [{ kind: "free", host: "zerno.sites.example", url: "https://zerno.sites.example/", status: "live" }],
};

const page = "```html path=index.html\n<h1>Кофейня «Зерно»</h1>\n```";
const siteChat = {
  title: "Зерно",
  messages: [
    aMessage({ id: "q", role: "user", content: "Сайт кофейни" }),
    aMessage({ id: "a", content: `Готово.\n\n${page}`, group_id: "q" }),
  ],
};

const settings = {
  settings: { biz: { name: "Зерно" }, theme: { accent: "#2563EB" }, seo: { title: "Кофе у дома" } },
  slots: { biz: true, theme: true, leads: true },
};

const lead = (id: string, name: string, spam = false) => ({ id, data: { name }, createdAt: 1, read: true, spam });

const GOOD: Record<string, object> = {
  "GET /api/chats": { chats: [aChat({ id: "c", title: "Зерно", kind: "site" })] },
  "GET /api/sites": { sites: [live], domain: "sites.example", site: live },
  "GET /api/sites/storage": { label: "1 МБ из 100 МБ", used: 1, quota: 100 },
  "GET /api/chats/c": siteChat,
  "GET /api/sites/settings": settings,
  "GET /api/sites/leads": { leads: [lead("l1", "Анна"), lead("l2", "Робот", true)], unread: 0, tgLinked: true },
  "GET /api/sites/icon": {},
};

const panel = { chatId: "c", busy: false, send: vi.fn(), mayRewrite: () => true, onEdit: vi.fn() };

/** Shows a settings panel that loads again when the edit counter grows, as after every answer. */
function showPanel(draw: (ver: number) => React.ReactElement) {
  const { rerender } = render(draw(0));
  return () => rerender(draw(1));
}

let refreshPanel = () => {};
const section = (title: string) => () => screen.getByText(title).closest("section") as HTMLElement;

interface Screen {
  name: string;
  route: string;
  show: () => void;
  /** The part of the screen that shows what the route loads. */
  where: () => HTMLElement;
  loaded: RegExp;
  /** The empty state, the welcome or the new-item form that a failure must never show. */
  empty: RegExp;
  /** Makes the screen load the route again, with what it showed still there. */
  refresh?: () => Promise<void> | void;
}

const SCREENS: Screen[] = [
  {
    name: "the sites home",
    route: "GET /api/sites",
    show: () => void render(<SitesHome onOpen={vi.fn()} onNew={vi.fn()} />),
    where: () => screen.getByText(/^Ваши сайты/).closest("section") as HTMLElement,
    loaded: /Зерно.*zerno\.sites\.example.*Опубликован/,
    empty: /Пока ни одного сайта|Черновик|адреса пока нет/,
  },
  {
    name: "the site list of the home before the chat list has come",
    route: "GET /api/chats",
    show: () => void render(<SitesHome onOpen={vi.fn()} onNew={vi.fn()} />),
    where: () => screen.getByText(/^Ваши сайты/).closest("section") as HTMLElement,
    loaded: /Зерно.*Опубликован/,
    empty: /Пока ни одного сайта|Черновик/,
  },
  {
    name: "a site's chat and preview",
    route: "GET /api/chats/c",
    show: () => void render(<SiteEditor chatId="c" onBack={vi.fn()} onCreated={vi.fn()} />),
    where: () => document.querySelector(".sb-body") as HTMLElement,
    loaded: /Сайт кофейни.*Готово/,
    empty: /Опишите сайт|Здесь появится ваш сайт/,
  },
  {
    name: "the publication of a site",
    route: "GET /api/sites",
    show: () => void render(<SitePublishDialog chatId="c" msgs={siteChat.messages} onClose={vi.fn()} />),
    where: () => screen.getByRole("dialog"),
    loaded: /zerno\.sites\.example.*Обновить сайт/,
    empty: /Бесплатный адрес с HTTPS|Публикация сайтов скоро/,
  },
  {
    name: "the business data",
    route: "GET /api/sites/settings",
    show() {
      refreshPanel = showPanel((ver) => <BusinessDataPanel {...panel} ver={ver} />);
    },
    where: () => document.body,
    loaded: /Контакты и реквизиты/,
    empty: /Контакты и реквизиты/,
    refresh: () => refreshPanel(),
  },
  {
    name: "the look",
    route: "GET /api/sites/settings",
    show() {
      refreshPanel = showPanel((ver) => <SiteDesignPanel {...panel} ver={ver} frames={() => []} />);
    },
    where: () => document.body,
    loaded: /Палитра/,
    empty: /Палитра|Подготовить сайт/,
    refresh: () => refreshPanel(),
  },
  {
    name: "the leads",
    route: "GET /api/sites/leads",
    show: () => void render(<SiteLeadsPanel {...panel} ver={0} onUnread={vi.fn()} />),
    where: section("Заявки"),
    loaded: /Анна.*Похоже на спам · 1/,
    empty: /Пока заявок нет|Настоящих заявок пока нет/,
    async refresh() {
      fireEvent.click(screen.getByText(/Похоже на спам/));
      fireEvent.click(screen.getByRole("button", { name: "Не спам" }));
    },
  },
  {
    name: "where the leads go",
    route: "GET /api/sites/settings",
    show() {
      refreshPanel = showPanel((ver) => <SiteLeadsPanel {...panel} ver={ver} onUnread={vi.fn()} />);
    },
    where: section("Куда присылать"),
    loaded: /В Telegram.*На почту/,
    empty: /В Telegram|На почту/,
    refresh: () => refreshPanel(),
  },
  {
    name: "the search settings",
    route: "GET /api/sites/settings",
    show() {
      refreshPanel = showPanel((ver) => <SiteSeoPanel chatId="c" ver={ver} title="Зерно" />);
      fireEvent.click(screen.getByText("Настроить"));
    },
    where: section("Поиск и аналитика"),
    loaded: /Заголовок в поиске.*Сохранить/,
    empty: /Заголовок в поиске/,
    refresh: () => refreshPanel(),
  },
];

const FAILURES = [
  ["refused", () => reply(500, { error: "Сервис недоступен" }), /Не открылось.*Сервис недоступен.*Повторить/],
  ["offline", () => new TypeError("Failed to fetch"), /Нет связи.*проверьте интернет.*Повторить/],
] as const;

let service: FakeService;
beforeEach(async () => {
  await resetStore();
  service = fakeService(GOOD);
});

describe.each(SCREENS)("$name", ({ route, show, where, loaded, empty }) => {
  test.each(FAILURES)(
    "%s at first: a failure, never the empty state, and the retry loads",
    async (_, failure, shows) => {
      service.on(route, failure());
      show();
      await waitFor(() => expect(where().textContent).toMatch(shows));
      expect(where().textContent).not.toMatch(empty);

      service.on(route, GOOD[route] ?? {});
      const [retry] = within(where()).getAllByRole("button", { name: "Повторить" });
      await act(async () => retry?.click());
      await waitFor(() => expect(where().textContent).toMatch(loaded));
      expect(where().textContent).not.toMatch(/Повторить/);
    },
  );
});

describe.each(SCREENS)("$name", ({ show, where, loaded }) => {
  test("offline at first, loads by itself once the service answers again", () =>
    expectBackOnceOnline({
      show: () => {
        for (const route of Object.keys(GOOD)) service.on(route, () => new TypeError("Failed to fetch"));
        show();
      },
      where,
      answer: () => {
        for (const [route, answer] of Object.entries(GOOD)) service.on(route, answer);
      },
      loaded,
    }));
});

const REFRESHED = SCREENS.flatMap(({ refresh, ...screen }) => (refresh ? [{ ...screen, refresh }] : []));

describe.each(REFRESHED)("$name", ({ route, show, where, loaded, refresh }) => {
  test.each(FAILURES)("%s later: what was shown stays, marked as old", async (_, failure) => {
    show();
    await waitFor(() => expect(where().textContent).toMatch(loaded));
    service.on(route, failure());
    await refresh();
    await waitFor(() => expect(where().textContent).toMatch(/показано то, что было загружено раньше/));
    expect(where().textContent).toMatch(loaded);
  });
});

test("a typed form outlives a refresh that fails", async () => {
  const refresh = showPanel((ver) => <BusinessDataPanel {...panel} ver={ver} />);
  fireEvent.change(await screen.findByDisplayValue("Зерно"), { target: { value: "Зерно и кофе" } });
  service.on("GET /api/sites/settings", reply(500));
  refresh();
  await screen.findByText(/Не удалось обновить/);
  expect(screen.getByDisplayValue("Зерно и кофе")).toBeDefined();
});

test("a published site whose state did not load is not called a draft, nor offered to be published anew", async () => {
  service.on("GET /api/sites", reply(500));
  render(<SiteEditor chatId="c" onBack={vi.fn()} onCreated={vi.fn()} />);
  await screen.findByText("Сайт кофейни");
  await waitFor(() => expect(service.sent("GET /api/sites")).toHaveLength(1));
  const header = document.querySelector(".sb-top") as HTMLElement;
  await waitFor(() => expect(within(header).queryByText("Загружаем…")).toBeNull());
  expect(header.textContent).not.toMatch(/Черновик|Опубликовать|Обновить сайт/);

  service.on("GET /api/sites", GOOD["GET /api/sites"] ?? {});
  fireEvent.click(within(header).getByRole("button", { name: "Публикация" }));
  fireEvent.click(await screen.findByRole("button", { name: "Повторить" }));
  await within(header).findByText("Опубликован");
  expect(within(header).getByRole("button", { name: "Обновить сайт" })).toBeDefined();
});

/** Replies in another form, as a body cut short or garbled gives: what they bring is unknown, so it is not nothing. */
const RUBBISH: [screen: string, reply: object][] = [
  ["the sites home", {}],
  ["a site's chat and preview", {}],
];

test.each(RUBBISH)("%s answered with %j did not load, and the retry loads it", async (name, rubbish) => {
  const { route, show, where, loaded, empty } = SCREENS.find((screen) => screen.name === name) as Screen;
  service.on(route, rubbish);
  show();
  await waitFor(() => expect(where().textContent).toMatch(/Не открылось.*Повторить/));
  expect(where().textContent).not.toMatch(empty);
  service.on(route, GOOD[route] ?? {});
  await act(async () => within(where()).getAllByRole("button", { name: "Повторить" })[0]?.click());
  await waitFor(() => expect(where().textContent).toMatch(loaded));
});

/** Beside the leads' and the publication's, each panel tells of its failure under its own section's icon. */
const PANEL_ICONS = [
  ["the business data", () => <BusinessDataPanel {...panel} ver={0} />, IconPencil],
  ["the look", () => <SiteDesignPanel {...panel} ver={0} frames={() => []} />, IconSparkle],
] as const;

test.each(PANEL_ICONS)("%s that did not load shows its section's icon", async (_, draw, Icon) => {
  service.on("GET /api/sites/settings", reply(500, { error: "Сервис недоступен" }));
  render(draw());
  await screen.findByText("Сервис недоступен");
  const tile = document.querySelector(".v-fail .icon-tile")?.innerHTML;
  expect(tile).toBe(render(<Icon />).container.innerHTML);
});
