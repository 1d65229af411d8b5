// What the settings load from the service, refused or out of reach: never told as empty or absent, loaded again by the
// retry, and kept over a refresh that fails.
import "@/shared/testing/inApp";
import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { setStore } from "@/shared/store";
import { fakeBridge, fakeService, reply } from "@/shared/testing";
import { SettingsDialog } from "./SettingsDialog";

const ME = { user: { id: "u", email: "anna@example.com" }, plan: { name: "Про" } };

const press = async (name: string) => {
  fireEvent.click(await screen.findByRole("button", { name }));
};

interface Case {
  route: string;
  loaded: object;
  /** The account known before the dialog opens. */
  known?: typeof ME;
  open?: () => Promise<void>;
  /** What a failure reads, where the screen has its own words for it. */
  failure?: string;
  /** What the screen says when the service has nothing. */
  empty: RegExp;
  /** Finds the user's own thing, once it has come. */
  own: () => Promise<unknown>;
}

const CASES: Record<string, Case> = {
  "the account": {
    route: "GET /api/me",
    loaded: ME,
    empty: /Войдите по почте|Тариф «…»/,
    own: () => screen.findByText("Тариф «Про»"),
  },
  "the memory": {
    route: "GET /api/settings",
    loaded: { memory: "Я врач" },
    known: ME,
    open: () => press("Память"),
    empty: /0 из 2 000/,
    own: () => screen.findByDisplayValue("Я врач"),
  },
  "the invitation": {
    route: "GET /api/assistants",
    loaded: { ref: "anna" },
    known: ME,
    failure: "Не удалось загрузить ссылку.",
    empty: /Ссылка появится после регистрации/,
    own: () => screen.findByDisplayValue(/\/r\/anna$/),
  },
};

const FAILURES = [
  ["refused", reply(500, { error: "Сервис перегружен" }), "Сервис перегружен"],
  ["out of reach", () => new TypeError("Failed to fetch"), "Нет связи с сервером - проверьте интернет"],
] as const;

test.each(
  Object.keys(CASES).flatMap((name) => FAILURES.map(([how, answer, text]) => [name, how, answer, text] as const)),
)("%s, %s, is a failure with a retry and never empty", async (name, _, answer, text) => {
  const { route, loaded, known, open, failure, empty, own } = CASES[name] as Case;
  fakeBridge({ shortcuts_get: {} });
  const service = fakeService({ "GET /api/me": ME, "GET /api/assistants": {}, [route]: answer });
  setStore({ authed: true, me: known ?? null });
  const view = render(<SettingsDialog onClose={vi.fn()} onLogout={vi.fn()} onUpgrade={vi.fn()} />);
  await open?.();
  await screen.findByText(failure ?? text);
  expect(view.container.textContent).not.toMatch(empty);

  service.on(route, loaded);
  await press("Повторить");
  await own();
});

test.each(FAILURES)("an account refreshed on opening, %s, stays as it was known", async (_, answer) => {
  fakeService({ "GET /api/me": answer, "GET /api/assistants": {} });
  setStore({ authed: true, me: ME });
  render(<SettingsDialog onClose={vi.fn()} onLogout={vi.fn()} onUpgrade={vi.fn()} />);
  await screen.findByText(/показано то, что было загружено раньше/);
  expect(screen.getByText("Тариф «Про»")).toBeTruthy();
  expect(screen.getAllByText("anna@example.com")).not.toHaveLength(0);
});
