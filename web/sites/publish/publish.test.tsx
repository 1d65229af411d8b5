import { act, fireEvent, render, renderHook, screen } from "@testing-library/react";
import { afterEach, expect, it, vi } from "vitest";
import { aMessage, fakeService } from "@/shared/testing";
import { BusinessDataPanel } from "../business/BusinessDataPanel";
import { SiteSeoPanel } from "../seo/SiteSeoPanel";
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
