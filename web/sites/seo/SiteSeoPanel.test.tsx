import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, it } from "vitest";
import { collectEvents, fakeService } from "@/shared/testing";
import { SiteSeoPanel } from "./SiteSeoPanel";

it("saves the search texts, and asks for the link picture again after each save", async () => {
  const service = fakeService({
    "GET /api/sites/settings": { settings: { metrika: "42" }, slots: {} },
    "GET /api/sites/og": () => new Response(new Uint8Array([137, 80, 78, 71])),
    "POST /api/sites/settings": ({ body }) => ({ settings: (body as { patch: object }).patch }),
  });
  const toasts = collectEvents("toast");
  render(<SiteSeoPanel chatId="c" ver={0} title="Зерно" />);
  expect(service.sent("GET /api/sites/og")).toEqual([]);
  fireEvent.click(screen.getByText("Настроить"));
  fireEvent.change(await screen.findByDisplayValue("42"), { target: { value: "№ 12 34" } });
  fireEvent.change(screen.getByPlaceholderText("Зерно"), { target: { value: "Кофе" } });
  const save = screen.getByText("Сохранить");
  await act(async () => save.click());
  await act(async () => save.click());

  expect(service.sent("POST /api/sites/settings").map(({ body }) => body)).toEqual([
    { chatId: "c", patch: { seo: { title: "Кофе", description: "", noindex: false }, metrika: "1234" } },
    { chatId: "c", patch: { seo: { title: "Кофе", description: "", noindex: false }, metrika: "1234" } },
  ]);
  expect(service.sent("GET /api/sites/og").map(({ url }) => url.searchParams.get("v"))).toEqual(["0", "1", "2"]);
  expect(toasts).toEqual(Array(2).fill("Сохранено. В интернет попадёт после «Обновить сайт»"));
  expect(screen.getByText("4/70")).toBeTruthy();
});
