// Every list of the documents tools, refused or out of reach: never told as empty, loaded again by the retry, and kept
// over a refresh that fails.
import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { fakeService, reply } from "@/shared/testing";
import { DocBuilder } from "./builder/DocBuilder";
import type { DocsOverview } from "./builder/rules/types";
import { HomeworkSolver } from "./solver/HomeworkSolver";
import type { SolveRun } from "./solver/types";

const DOCS = "GET /api/tools/docs";
const RUNS = "GET /api/tools/solve";

const LISTS: DocsOverview = {
  requisites: [{ id: "s1", updated_at: 1, kind: "ooo", name: "Ромашка", inn: "1234567894" }],
  history: [{ id: "d1", title: "Договор с Ромашкой", template: "services", updated_at: 1 }],
  counterparties: [],
};
const RUN: SolveRun = {
  id: 7,
  mode: "solve",
  subject: "math",
  model_id: "m",
  hard: false,
  problem: "Сколько будет 2+2",
  solution: "4",
  created_at: 1,
};

const press = async (name: string | RegExp) => {
  fireEvent.click(await screen.findByRole("button", { name }));
};
const choose = async (tab: RegExp) => {
  fireEvent.click(await screen.findByText(tab));
};

interface Screen {
  show: () => { container: HTMLElement };
  route: string;
  loaded: object;
  open: () => Promise<void>;
  /** What the screen says when the service has nothing; the solutions then say nothing at all. */
  empty?: RegExp;
  /** The user's own thing, once it has come. */
  own: string;
  /** Makes the screen ask for its list again. */
  refresh: () => Promise<void>;
}

/** A tab of the document builder, whose lists come in one answer. */
const builderTab = (tab: RegExp, empty: RegExp, own: string): Screen => ({
  show: () => render(<DocBuilder />),
  route: DOCS,
  loaded: LISTS,
  open: () => choose(tab),
  empty,
  own,
  refresh: () => press("Удалить"),
});

const SCREENS: Record<string, Screen> = {
  "the history of documents": builderTab(/^История/, /Документов пока нет/, "Договор с Ромашкой"),
  "the saved requisites": builderTab(/^Мои реквизиты/, /Добавить реквизиты/, "ООО «Ромашка»"),
  "the recent solutions": {
    show: () => render(<HomeworkSolver />),
    route: RUNS,
    loaded: { runs: [RUN] },
    open: async () => {},
    own: "Сколько будет 2+2",
    refresh: async () => {
      fireEvent.change(screen.getByRole("textbox"), { target: { value: "Реши 2+2" } });
      await press("Решить");
    },
  },
};

const FAILURES = [
  ["refused", reply(500, { error: "Сервис перегружен" }), "Сервис перегружен"],
  ["out of reach", () => new TypeError("Failed to fetch"), "Нет связи с сервером - проверьте интернет"],
] as const;

beforeEach(() => {
  Element.prototype.scrollIntoView = () => {};
  vi.stubGlobal("confirm", () => true);
});

test.each(
  Object.keys(SCREENS).flatMap((name) => FAILURES.map(([how, answer, text]) => [name, how, answer, text] as const)),
)("%s, %s, is a failure with a retry and never empty", async (name, _, answer, text) => {
  const { show, route, loaded, open, empty, own, refresh } = SCREENS[name] as Screen;
  const service = fakeService({
    [route]: answer,
    "DELETE /api/tools/docs/d1": {},
    "DELETE /api/tools/requisites": {},
    "POST /api/tools/solve": { run: { ...RUN, id: 8, problem: "Другая задача" } },
  });
  const { container } = show();
  await open();
  await screen.findByText(text);
  if (empty) expect(container.textContent).not.toMatch(empty);

  service.on(route, loaded);
  await press("Повторить");
  await screen.findByText(own);

  service.on(route, answer);
  await refresh();
  await waitFor(() => expect(service.sent(route).length).toBeGreaterThan(2));
  await screen.findByText(/показано то, что было загружено раньше/);
  expect(screen.getByText(own)).toBeTruthy();
});
