import { act, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { resetStore, setStore } from "@/shared/store";
import { aChat, aMessage, expectBackOnceOnline, type FakeService, fakeService, reply } from "@/shared/testing";
import { CodespaceShell } from "./page/CodespaceShell";
import { ProjectsView } from "./projects/ProjectsView";

const project = {
  id: "p1",
  name: "Курсовая",
  instructions: "Отвечай кратко",
  files: [{ id: "f1", name: "прайс.pdf", size: 3000 }],
  chats: [{ id: "c9", title: "Про цены", model_id: null, updated_at: Date.UTC(2026, 2, 5) }],
};

const codeChat = {
  messages: [
    aMessage({ id: "q", role: "user", content: "Сделай игру" }),
    aMessage({ id: "a", content: "```js path=game.js\nlet score = 0\n```", group_id: "q" }),
  ],
};

const GOOD: Record<string, object> = {
  "GET /api/projects": { projects: [{ id: "p1", name: "Курсовая", files: 1, chats: 1 }] },
  "GET /api/projects/p1": project,
  "GET /api/chats/c": codeChat,
  "GET /api/chats": { chats: [aChat({ id: "c", title: "Змейка", kind: "code" })] },
};

const shell = () =>
  void render(<CodespaceShell chatId="c" onCreated={vi.fn()} onOpen={vi.fn()} onNew={vi.fn()} onExit={vi.fn()} />);

async function openProject() {
  render(<ProjectsView onNewChat={vi.fn()} onOpenChat={vi.fn()} />);
  fireEvent.click(await screen.findByText("Курсовая"));
}

const projectFiles = () => document.querySelector(".pj-columns") as HTMLElement;
const sidePanel = () => document.querySelector(".ide-side") as HTMLElement;
const historyPopover = () => document.querySelector(".cs-history .popover") as HTMLElement;

interface Screen {
  name: string;
  /** The route whose failure the screen shows. */
  route: string;
  /** Shows the screen; `where` is the part of the page that shows what the route loads. */
  show: () => Promise<void> | void;
  where: () => HTMLElement;
  /** Shown once the route has answered. */
  loaded: RegExp;
  /** The screen's empty state or welcome, which a failure must never show. */
  empty: RegExp;
  /** Makes the screen load the route again, with what it showed still there. */
  refresh?: (service: FakeService) => Promise<void> | void;
}

const SCREENS: Screen[] = [
  {
    name: "the projects list",
    route: "GET /api/projects",
    show: () => void render(<ProjectsView onNewChat={vi.fn()} onOpenChat={vi.fn()} />),
    where: () => document.body,
    loaded: /Курсовая1 файл · 1 чат/,
    empty: /Пока нет проектов/,
  },
  {
    name: "a project",
    route: "GET /api/projects/p1",
    show: openProject,
    where: () => document.body,
    loaded: /прайс\.pdf.*Про цены/,
    empty: /Начните чат|0 из 40/,
    async refresh(service) {
      service.on("DELETE /api/projects/p1/files", {});
      vi.spyOn(window, "confirm").mockReturnValue(true);
      fireEvent.click(within(projectFiles()).getByLabelText("Удалить файл"));
      await waitFor(() => expect(service.sent("DELETE /api/projects/p1/files")).toHaveLength(1));
    },
  },
  {
    name: "the files of a code chat",
    route: "GET /api/chats/c",
    show: shell,
    where: sidePanel,
    loaded: /Проект 1.*game\.js/,
    empty: /Проект пуст|Откройте папку/,
  },
  {
    name: "the past code projects",
    route: "GET /api/chats",
    async show() {
      await resetStore();
      setStore({ authed: true });
      shell();
      fireEvent.click(screen.getByText("История"));
      const { refreshChats } = await import("@/shared/store");
      await act(refreshChats);
    },
    where: historyPopover,
    loaded: /Змейка/,
    empty: /Здесь появятся ваши проекты/,
    async refresh() {
      const { refreshChats } = await import("@/shared/store");
      await act(refreshChats);
    },
  },
];

const FAILURES = [
  ["refused", () => reply(500, { error: "Сервис недоступен" }), /Не открылось.*Сервис недоступен.*Повторить/],
  ["offline", () => new TypeError("Failed to fetch"), /Нет связи.*проверьте интернет.*Повторить/],
] as const;

let service: FakeService;
beforeEach(() => {
  service = fakeService(GOOD);
  // jsdom lays nothing out, and the editor measures the file that the chat's answer opens.
  Element.prototype.scrollIntoView = () => {};
  Range.prototype.getClientRects = () => Object.assign([], { item: () => null }) as unknown as DOMRectList;
  Range.prototype.getBoundingClientRect = () => new DOMRect();
});

describe.each(SCREENS)("$name", ({ route, show, where, loaded, empty }) => {
  test.each(FAILURES)(
    "%s at first: a failure, never the empty state, and the retry loads",
    async (_, failure, shows) => {
      service.on(route, failure());
      await show();
      await waitFor(() => expect(where().textContent).toMatch(shows));
      expect(where().textContent).not.toMatch(empty);

      service.on(route, GOOD[route] ?? {});
      fireEvent.click(within(where()).getByRole("button", { name: "Повторить" }));
      await waitFor(() => expect(where().textContent).toMatch(loaded));
      expect(where().textContent).not.toMatch(/Повторить/);
    },
  );
});

describe.each(SCREENS)("$name", ({ route, show, where, loaded }) => {
  test("offline at first, loads by itself once the service answers again", () =>
    expectBackOnceOnline({
      show: () => {
        service.on(route, () => new TypeError("Failed to fetch"));
        return show();
      },
      where,
      answer: () => service.on(route, GOOD[route] ?? {}),
      loaded,
    }));
});

const REFRESHED = SCREENS.flatMap(({ refresh, ...screen }) => (refresh ? [{ ...screen, refresh }] : []));

describe.each(REFRESHED)("$name", ({ route, show, where, loaded, refresh }) => {
  test.each(FAILURES)("%s later: what was shown stays, marked as old", async (_, failure) => {
    await show();
    await waitFor(() => expect(where().textContent).toMatch(loaded));
    service.on(route, failure());
    await refresh(service);
    await waitFor(() => expect(where().textContent).toMatch(/показано то, что было загружено раньше/));
    expect(where().textContent).toMatch(loaded);
  });
});
