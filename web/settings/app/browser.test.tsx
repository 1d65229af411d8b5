import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { setStore } from "@/shared/store";
import { fakeService } from "@/shared/testing";
import { SettingsDialog } from "../SettingsDialog";

test("in a browser the app tab leaves shortcuts, updates and the version to the application", async () => {
  const me = { user: { id: "u", email: "anna@example.com" } };
  fakeService({ "GET /api/me": me, "GET /api/assistants": {} });
  setStore({ authed: true, me });
  render(<SettingsDialog onClose={vi.fn()} onLogout={vi.fn()} onUpgrade={vi.fn()} />);
  await userEvent.click(screen.getByRole("button", { name: "Приложение" }));

  await screen.findByText("Сочетания работают в приложении Тевло для компьютера.");
  expect(document.querySelector(".sc-list")).toBeNull();
  expect(screen.getByText("Обновления проверяются в приложении")).toBeTruthy();
  expect(document.querySelector(".set-about")?.textContent).toMatch(/^Тевло для \w+ · [^·]+$/);
});
